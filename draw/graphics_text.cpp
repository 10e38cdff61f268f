// GraphicsObject: text.
#include "draw/brush_object.h"
#include "draw/font_object.h"
#include "draw/gdip_args.h"
#include "draw/graphics_object.h"
#include "draw/matrix_object.h"
#include "draw/region_object.h"
#include "draw/string_format_object.h"
#include "draw/text_to_wide.h"

namespace lumbra {

// TextToWide converts the narrow text and DrawStringW draws it; the other narrow-text methods in
// this file take the same route.
bool GraphicsObject::DrawString(const std::string& text, const FontObject& font, const BrushObject& brush,
                                const RectF& layout, const StringFormatObject& format) {
    return DrawStringW(TextToWide(text), font, brush, layout, format);
}

bool GraphicsObject::DrawStringW(const std::wstring& text, const FontObject& font, const BrushObject& brush,
                                 const RectF& layout, const StringFormatObject& format) {
    // The length comes from size() rather than a terminator search, so the library receives every
    // character of the string, embedded nulls included, laid out in layout by format.
    return TrackStatus(gdip::GdipDrawString(handle_, text.c_str(), static_cast<INT>(text.size()), font.GetNativeHandle(),
                                            &layout, format.GetNativeHandle(), brush.GetNativeHandle()));
}

bool GraphicsObject::MeasureString(const std::string& text, const FontObject& font, const RectF& layout,
                                   const StringFormatObject& format, RectF& bounds) const {
    return MeasureStringW(TextToWide(text), font, layout, format, bounds);
}

bool GraphicsObject::MeasureStringW(const std::wstring& text, const FontObject& font, const RectF& layout,
                                    const StringFormatObject& format, RectF& bounds) const {
    // bounds receives the box the text would occupy. The two null arguments decline the counts of
    // characters fitted and lines filled, which the library can also report.
    return TrackStatus(gdip::GdipMeasureString(handle_, text.c_str(), static_cast<INT>(text.size()),
                                               font.GetNativeHandle(), &layout, format.GetNativeHandle(), &bounds,
                                               nullptr, nullptr));
}

bool GraphicsObject::MeasureCharacterRanges(const std::string& text, const FontObject& font, const RectF& layout,
                                            const StringFormatObject& format, int count,
                                            std::vector<RegionObject>& target) const {
    return MeasureCharacterRangesW(TextToWide(text), font, layout, format, count, target);
}

bool GraphicsObject::MeasureCharacterRangesW(const std::wstring& text, const FontObject& font, const RectF& layout,
                                             const StringFormatObject& format, int count,
                                             std::vector<RegionObject>& target) const {
    // A zero or negative count is reported as InvalidParameter before any region is made.
    if (count < 1) return TrackStatus(Gdiplus::InvalidParameter);
    // Each region must exist before the call, because the library writes into the regions it is
    // given rather than creating them. One failed Create returns false at once.
    std::vector<RegionObject> regions(static_cast<std::size_t>(count));
    std::vector<Gdiplus::GpRegion*> handles;
    for (RegionObject& region : regions) {
        if (!region.Create()) return false;
        handles.push_back(region.GetNativeHandle());
    }
    if (!TrackStatus(gdip::GdipMeasureCharacterRanges(handle_, text.c_str(), static_cast<INT>(text.size()),
                                                      font.GetNativeHandle(), layout, format.GetNativeHandle(), count,
                                                      handles.data())))
        return false;
    // target changes only on success, so a failed measurement leaves the caller's earlier regions
    // in place.
    target = std::move(regions);
    return true;
}

bool GraphicsObject::DrawDriverString(const std::string& text, const FontObject& font, const BrushObject& brush,
                                      std::span<const PointF> positions, std::optional<int> flags,
                                      const MatrixObject& matrix) {
    return DrawDriverStringW(TextToWide(text), font, brush, positions, flags, matrix);
}

bool GraphicsObject::DrawDriverStringW(const std::wstring& text, const FontObject& font, const BrushObject& brush,
                                       std::span<const PointF> positions, std::optional<int> flags,
                                       const MatrixObject& matrix) {
    // One position per glyph: never let the library read past the caller's array.
    const std::size_t length = std::min(text.size(), positions.size());
    // wchar_t text is passed as 16-bit units, one glyph per unit. With five characters and three
    // positions, only the first three glyphs are drawn.
    return TrackStatus(gdip::GdipDrawDriverString(handle_, reinterpret_cast<const UINT16*>(text.c_str()),
                                                  static_cast<INT>(length), font.GetNativeHandle(),
                                                  brush.GetNativeHandle(), positions.data(), flags.value_or(1),
                                                  matrix.GetNativeHandle()));
}

bool GraphicsObject::SetTextContrast(int contrast) {
    return TrackStatus(gdip::GdipSetTextContrast(handle_, static_cast<UINT>(contrast)));
}

int GraphicsObject::GetTextContrast() const {
    // Read hands the lambda a UINT to fill and returns it, and the value is cast to int here.
    return static_cast<int>(Read<UINT>([&](UINT* v) { return gdip::GdipGetTextContrast(handle_, v); }));
}

}  // namespace lumbra
