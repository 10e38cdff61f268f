/*
 * Draws the skin's text in its two looks and measures it. Each entry point turns line breaks into
 * a space plus line feed, then takes a cached font (the design face when no name is given) and a
 * cached string format. The halo and glow pictures are kept by KeptLayer under a key made of every
 * input that changes them, so a repaint reuses the picture made earlier. Halo text uses its kept
 * picture only when the layout sits on whole pixels. Glow text always lays its kept blurred layer
 * under crisp text drawn fresh with anti-aliasing. GlowTextSize measures text in the glow font
 * with nothing limiting the width.
 */
#include "skin/skin_text.h"

#include "draw/bitmap_object.h"
#include "draw/color_convert.h"
#include "draw/face_for_text.h"
#include "draw/graphics_object.h"
#include "draw/solid_brush_object.h"
#include "draw/text_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace lumbra {
namespace {

constexpr int kWorldUnit = 0;
constexpr int kAntiAlias = 4;
constexpr int kHighQualityBicubic = 7;
constexpr int kPixelOffsetHalf = 3;

const FontObject* TextFont(const std::wstring& text, const std::wstring& name, int size, int style) {
    return FontForText(name.empty() ? kDesignFace : name, static_cast<float>(size), style, kWorldUnit, text);
}

const StringFormatObject* Format(int alignment, int lineAlignment) {
    return CachedFormat({.alignment = alignment, .lineAlignment = lineAlignment});
}

// Every line break as a line feed after a space: Wine's drawing library draws the carriage return
// of "\r\n" as a character of its own, an empty box in faces that give it no blank glyph, and
// gives a line with nothing on it no height. A trailing space shows nothing.
std::wstring WithLineFeeds(const std::wstring& text) {
    // Example: "a\r\nb" becomes "a \nb", and a lone "a\rb" becomes "a \nb". A bare "\n" is copied
    // unchanged. The reserve is only a size hint, since each lone carriage return adds one
    // character.
    std::wstring result;
    result.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\r') {
            result.push_back(text[i]);
            continue;
        }
        result.push_back(L' ');
        // When a line feed already follows, the next pass copies it, so only a lone carriage
        // return gets a line feed added here.
        if (i + 1 == text.size() || text[i + 1] != L'\n') result.push_back(L'\n');
    }
    return result;
}

RectF Moved(const RectF& rect, float dx, float dy) { return RectF(rect.X + dx, rect.Y + dy, rect.Width, rect.Height); }

// A width × height picture holding text laid out at origin, with graphics left open on it.
bool StartLayer(BitmapObject& layer, GraphicsObject& graphics, int width, int height) {
    return width > 0 && height > 0 && layer.CreateBitmap(width, height) && graphics.CreateFromImage(layer);
}

// The glow layer: the text in the glow colour, shrunk by blur and stretched back, with four
// faint copies laid over it.
bool MakeGlowLayer(BitmapObject& glow, const std::wstring& text, const FontObject& font,
                   const StringFormatObject& format, int width, int height, COLORREF glowColour, int blur) {
    // The sharp text is shifted by half the blur so the blur has room to spread before the layer
    // is drawn back offset the other way.
    const float half = static_cast<float>(blur) / 2;
    const RectF box(0, 0, static_cast<float>(width), static_cast<float>(height));
    BitmapObject sharp;
    GraphicsObject graphics;
    if (!StartLayer(sharp, graphics, width, height)) return false;
    graphics.SetSmoothingMode(kAntiAlias);
    graphics.SetCompositingQuality(3);
    graphics.SetInterpolationMode(kHighQualityBicubic);
    graphics.SetPixelOffsetMode(kPixelOffsetHalf);
    SolidBrushObject solid;
    solid.Create(ColorRefToArgb(glowColour));
    graphics.DrawStringW(text, font, solid, Moved(box, half, half), format);
    // Disposed before the same graphics object is opened on the next picture.
    graphics.Dispose();

    // The caller clamps blur to at least 1, so this never divides by zero. For example, 100 × 20
    // with blur 6 gives 16 × 3. A blur above the height gives 0 rows, StartLayer fails, and the
    // text gets no glow.
    const int smallWidth = width / blur, smallHeight = height / blur;
    BitmapObject small;
    if (!StartLayer(small, graphics, smallWidth, smallHeight)) return false;
    graphics.SetInterpolationMode(kHighQualityBicubic);
    graphics.SetCompositingQuality(2);
    graphics.SetPixelOffsetMode(kPixelOffsetHalf);
    // Shrinking the picture and stretching it back below is what blurs it.
    graphics.DrawImageRectI(sharp, 0, 0, smallWidth, smallHeight);
    graphics.Dispose();

    if (!StartLayer(glow, graphics, width, height)) return false;
    graphics.SetCompositingQuality(3);
    graphics.SetInterpolationMode(kHighQualityBicubic);
    graphics.SetSmoothingMode(kAntiAlias);
    graphics.DrawImageRectI(small, 0, 0, width, height);
    SolidBrushObject faint;
    faint.Create(ColorRefToArgb(glowColour, 60));
    // The four faint copies sit one pixel left, right, above and below the point (half, 0.7 ×
    // blur), adding body to the blur.
    const float top = 0.7f * static_cast<float>(blur);
    for (const PointF& offset : {PointF(half - 1, top), PointF(half + 1, top), PointF(half, top - 1), PointF(half, top + 1)}) {
        graphics.DrawStringW(text, font, faint, Moved(box, offset.X, offset.Y), format);
    }
    return true;
}

std::uint64_t Address(const void* p) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)); }

void AddAddress(std::vector<std::uint32_t>& key, const void* p) {
    // The address goes in as two 32-bit words, low then high, so the whole 64-bit pointer enters
    // the key. The cached font and format pointers stand for their settings.
    key.insert(key.end(), {static_cast<std::uint32_t>(Address(p)), static_cast<std::uint32_t>(Address(p) >> 32)});
}

bool DrawHaloLayers(GraphicsObject& graphics, const std::wstring& text, const FontObject& font,
                    const StringFormatObject& format, const RectF& layout, COLORREF textColour, COLORREF haloColour) {
    SolidBrushObject halo, ink;
    halo.Create(ColorRefToArgb(haloColour, 150));
    ink.Create(ColorRefToArgb(textColour));
    // The halo copies go first so the ink drawn last lies on top of them.
    for (const PointF& offset : {PointF(-1, 0), PointF(1, 0), PointF(0, -1), PointF(0, 1)}) {
        graphics.DrawStringW(text, font, halo, Moved(layout, offset.X, offset.Y), format);
    }
    return graphics.DrawStringW(text, font, ink, layout, format);
}

bool Whole(float value) { return value == std::floor(value); }

}  // namespace

// The five drawings of the text are kept as one picture, one pixel larger on every side, drawn
// again unscaled; a layout off the pixel grid would blur it, so that one is drawn anew.
bool DrawHaloText(GraphicsObject& graphics, const std::wstring& lines, const RectF& layout, COLORREF textColour,
                  COLORREF haloColour, const std::wstring& fontName, bool bold, std::optional<int> size) {
    const std::wstring text = WithLineFeeds(lines);
    const FontObject* font = TextFont(text, fontName, size.value_or(13), bold ? 1 : 0);
    const StringFormatObject* format = Format(0, 0);
    if (!font || !format) return false;
    // A layout with fractions, or one narrower or shorter than a pixel, is drawn straight onto
    // graphics. For example, (10.5, 4, 80, 16) is drawn directly, while (10, 4, 80, 16) uses an 82
    // × 18 layer drawn at (9, 3).
    if (!Whole(layout.X) || !Whole(layout.Y) || !Whole(layout.Width) || !Whole(layout.Height) || layout.Width < 1 ||
        layout.Height < 1) {
        return DrawHaloLayers(graphics, text, *font, *format, layout, textColour, haloColour);
    }
    const int width = static_cast<int>(layout.Width) + 2, height = static_cast<int>(layout.Height) + 2;
    // The hint joins the key and is set on the layer, so kept text renders as the target graphics
    // would.
    const int hint = graphics.GetTextRenderingHint();
    // The first word differs from the glow key's, so halo and glow pictures never share a key.
    std::vector<std::uint32_t> key{0x68616C6F, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                                   static_cast<std::uint32_t>(textColour), static_cast<std::uint32_t>(haloColour),
                                   static_cast<std::uint32_t>(hint)};
    AddAddress(key, font);
    AddAddress(key, format);
    // Each UTF-16 code unit of the text becomes one key word, so any change to the text makes a
    // new picture.
    key.insert(key.end(), text.begin(), text.end());
    const BitmapObject* layer = KeptLayer(key, [&](BitmapObject& picture) {
        GraphicsObject onLayer;
        return StartLayer(picture, onLayer, width, height) && onLayer.SetTextRenderingHint(hint) &&
               DrawHaloLayers(onLayer, text, *font, *format, RectF(1, 1, layout.Width, layout.Height), textColour,
                              haloColour);
    });
    return layer && graphics.DrawImageRectI(*layer, static_cast<int>(layout.X) - 1, static_cast<int>(layout.Y) - 1,
                                            width, height);
}

bool DrawGlowText(GraphicsObject& graphics, const std::wstring& lines, const RectF& layout, COLORREF textColour,
                  COLORREF glowColour, int blur, const std::wstring& fontName, int style, std::optional<int> size,
                  int alignment, int lineAlignment) {
    const std::wstring text = WithLineFeeds(lines);
    const FontObject* font = TextFont(text, fontName, size.value_or(12), style);
    const StringFormatObject* format = Format(alignment, lineAlignment);
    if (!font || !format) return false;
    // The clamped value is used both in the key and to build the layer, so blur 0 and blur 1 share
    // one picture.
    const int c = std::max(blur, 1);
    // The fractions of the layout size are dropped. The layer is still drawn back at the exact
    // float size.
    const int width = static_cast<int>(layout.Width), height = static_cast<int>(layout.Height);
    // The glow depends only on these, so a repaint draws the one made before.
    std::vector<std::uint32_t> key{0x676C6F77, static_cast<std::uint32_t>(width),
                                   static_cast<std::uint32_t>(height),
                                   static_cast<std::uint32_t>(glowColour),
                                   static_cast<std::uint32_t>(c)};
    AddAddress(key, font);
    AddAddress(key, format);
    key.insert(key.end(), text.begin(), text.end());
    // A layout too small to shrink gets no glow, only the text.
    const BitmapObject* glow = KeptLayer(key, [&](BitmapObject& layer) {
        return MakeGlowLayer(layer, text, *font, *format, width, height, glowColour, c);
    });
    if (glow) {
        // With c = 4, the layer is drawn at (X − 2, Y − 2.4). That undoes the (2, 2) shift of the
        // sharp text inside the layer and nearly the 2.8 downward shift of the faint copies.
        graphics.DrawImageRect(*glow, layout.X - static_cast<float>(c) / 2, layout.Y - 0.6f * static_cast<float>(c),
                               layout.Width, layout.Height);
    }
    // The caller's smoothing mode is restored afterwards, so this call leaves graphics as it found
    // it.
    const int smoothing = graphics.GetSmoothingMode();
    graphics.SetSmoothingMode(kAntiAlias);
    SolidBrushObject ink;
    ink.Create(ColorRefToArgb(textColour));
    const bool drawn = graphics.DrawStringW(text, *font, ink, layout, *format);
    graphics.SetSmoothingMode(smoothing);
    return drawn;
}

SizeF GlowTextSize(const std::wstring& lines, const std::wstring& fontName, int style, std::optional<int> size) {
    const std::wstring text = WithLineFeeds(lines);
    const FontObject* font = TextFont(text, fontName, size.value_or(12), style);
    const StringFormatObject* format = Format(0, 0);
    const GraphicsObject* graphics = MeasuringGraphics();
    // The box is large enough that no line wraps, so only the text's own breaks end lines.
    constexpr float kUnbounded = 1e6f;
    RectF bounds{};
    if (!font || !format || !graphics ||
        !graphics->MeasureStringW(text, *font, RectF(0, 0, kUnbounded, kUnbounded), *format, bounds)) {
        // An empty size reports a missing font, a missing format, a missing measuring surface or a
        // failed measurement.
        return {};
    }
    return SizeF(bounds.Width, bounds.Height);
}

}  // namespace lumbra
