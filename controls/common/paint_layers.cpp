/*
 * Shared drawing steps for the control painters. It builds rectangle, rounded and ellipse paths,
 * fills them solid, by gradient or with a centre glow, and strokes them. It also draws the grey
 * disabled ground and veil and the hot ring, which is clipped to the band between two paths.
 * DrawCaption draws a button's caption. A wrapped caption is drawn as given. A one-line caption is
 * capped in length, has its line breaks replaced with spaces, and is cut to fit with an ellipsis
 * when asked.
 */
#include "controls/common/paint_layers.h"

#include "controls/button/button_entry.h"
#include "draw/color_convert.h"
#include "draw/face_for_text.h"
#include "draw/graphics_object.h"
#include "draw/linear_gradient_brush_object.h"
#include "draw/path_gradient_brush_object.h"
#include "draw/pen_object.h"
#include "draw/rounded_shapes.h"
#include "draw/solid_brush_object.h"
#include "draw/text_cache.h"
#include "skin/skin_settings.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

namespace lumbra {
namespace {

constexpr int kXor = 3;
constexpr int kNoWrap = 0x1000;

// How much of a caption can show: on one line, at most a character per pixel of the window's
// width. The drawing library lays out everything it is given, on every paint and hover, and a
// caption can be as long as the server likes.
size_t ShownLength(HWND window, const CaptionLayout& layout) {
    // Wrapping captions are not limited.
    if (!(layout.formatFlags & kNoWrap)) return std::wstring::npos;
    RECT client{};
    GetClientRect(window, &client);
    // A width of 120 pixels allows 121 characters.
    return static_cast<size_t>(client.right > 0 ? client.right : 0) + 1;
}

void FillRingLayer(GraphicsObject& graphics, const PathObject& outer, std::uint32_t centre, float focus) {
    // The surround is white with zero alpha, so the glow fades out toward the path's edge.
    FillCentreGlow(graphics, outer, centre, 0x00FFFFFF, focus, focus);
}

// A line break in a one-line caption would still start a second line, out of the button.
std::wstring OnOneLine(std::wstring text) {
    for (wchar_t& c : text) {
        if (c == L'\r' || c == L'\n') c = L' ';
    }
    return text;
}

// Wine's drawing library trims a one-line text at a character without drawing the ellipsis, so
// the caption is cut here: the longest start that fits with an ellipsis after it.
std::wstring FitWithEllipsis(const GraphicsObject& graphics, const std::wstring& text, const FontObject& font,
                             const StringFormatObject& format, float width) {
    // The measure box is far larger than any caption, so the measured width is the text's own
    // width.
    const auto fits = [&](const std::wstring& candidate) {
        RectF bounds;
        return graphics.MeasureStringW(candidate, font, RectF(0, 0, 1e6f, 1e4f), format, bounds) &&
               bounds.Width <= width;
    };
    if (fits(text)) return text;
    // Binary search: text's first kept characters fit with an ellipsis after them (zero is taken
    // to fit), and its first tooMany do not. The loop stops when the two are adjacent.
    size_t kept = 0, tooMany = text.size();
    while (tooMany - kept > 1) {
        const size_t middle = (kept + tooMany) / 2;
        if (fits(text.substr(0, middle) + L"…")) {
            kept = middle;
        } else {
            tooMany = middle;
        }
    }
    // Never half of a surrogate pair.
    if (kept > 0 && IS_HIGH_SURROGATE(text[kept - 1])) --kept;
    // When nothing fits, the result is the ellipsis alone.
    return text.substr(0, kept) + L"…";
}

}  // namespace

std::uint32_t Accent(std::uint8_t alpha) { return ColorRefToArgb(Skin().accentColour, alpha); }

// If the path cannot be created, the returned path is empty, and so are those of the next two
// functions.
PathObject RoundedPath(float x, float y, float width, float height, int corner) {
    PathObject path;
    if (path.Create()) AddRoundedRectangle(path, x, y, width, height, corner);
    return path;
}

PathObject EllipsePath(float x, float y, float width, float height) {
    PathObject path;
    if (path.Create()) path.AddEllipse(x, y, width, height);
    return path;
}

PathObject RectanglePath(float x, float y, float width, float height) {
    PathObject path;
    if (path.Create()) path.AddRectangle(x, y, width, height);
    return path;
}

void FillSolid(GraphicsObject& graphics, const PathObject& path, std::uint32_t argb) {
    SolidBrushObject brush;
    if (brush.Create(argb)) graphics.FillPath(brush, path);
}

void FillGradient(GraphicsObject& graphics, const PathObject& path, PointF from, PointF to, std::uint32_t fromArgb,
                  std::uint32_t toArgb) {
    LinearGradientBrushObject brush;
    if (brush.CreateFromPoints(from, to, fromArgb, toArgb)) graphics.FillPath(brush, path);
}

void Stroke(GraphicsObject& graphics, const PathObject& path, std::uint32_t argb) {
    PenObject pen;
    if (pen.Create(argb, 1)) graphics.DrawPath(pen, path);
}

// Failures of the colour and focus setters are not checked; only a failure to create the brush
// stops the fill.
void FillCentreGlow(GraphicsObject& graphics, const PathObject& path, std::uint32_t centre, std::uint32_t surround,
                    float focusX, float focusY) {
    PathGradientBrushObject brush;
    if (!brush.CreateFromPath(path)) return;
    brush.SetCenterColor(centre);
    int count = 1;
    brush.SetSurroundColors({&surround, 1}, &count);
    brush.SetFocusScales(focusX, focusY);
    graphics.FillPath(brush, path);
}

void FillDisabledGround(GraphicsObject& graphics, float x, float y, float width, float height) {
    FillSolid(graphics, RectanglePath(x, y, width, height), 0xFFC0C0C0);
    Stroke(graphics, RoundedPath(x, y, width - 1, height - 1, 5), 0x50000000);
}

void VeilDisabled(GraphicsObject& graphics, float x, float y, float width, float height) {
    FillSolid(graphics, RectanglePath(x, y, width, height), 0xA0C0C0C0);
}

void FillHotRing(GraphicsObject& graphics, const PathObject& inner, const PathObject& outer) {
    // Clipping to the inner path and then XOR-ing the outer leaves only the band between them.
    graphics.SetClipPath(inner);
    graphics.SetClipPath(outer, kXor);
    FillRingLayer(graphics, outer, 0xFFFFFFFF, 0.4f);
    FillRingLayer(graphics, outer, Accent(255), 0.3f);
    // ResetClip also clears any clip that was set before this call.
    graphics.ResetClip();
}

void DrawCaption(GraphicsObject& graphics, HWND window, const ButtonEntry& entry, const CaptionLayout& layout) {
    // An empty caption draws nothing and measures nothing.
    if (entry.caption.empty()) return;
    const auto colour = static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(EngineProperty(window, kPropTextColour)));
    // npos keeps the whole caption; otherwise it is cut to ShownLength characters.
    const std::wstring shown = entry.caption.substr(0, ShownLength(window, layout));
    const FontObject* font =
        FontForText(entry.fontFace, static_cast<float>(entry.fontSize), entry.fontStyle, layout.unit, shown);
    const StringFormatObject* format = CachedFormat({.flags = layout.formatFlags,
                                                     .alignment = layout.alignment,
                                                     .lineAlignment = layout.lineAlignment,
                                                     .trimming = layout.trimming ? layout.trimming : 1});
    SolidBrushObject ink;
    // The alpha byte of the stored colour is ignored.
    if (!font || !format || !ink.Create(ColorRefToArgb(colour & 0xFFFFFF))) return;
    // Wrapping captions are drawn as given, leaving line breaks and trimming to the drawing
    // library.
    if ((layout.formatFlags & kFormatNoWrap) == 0) {
        graphics.DrawStringW(shown, *font, ink, layout.box, *format);
        return;
    }
    std::wstring line = OnOneLine(shown);
    // The caption is cut here only when ellipsis trimming is asked for; other trimmings are left
    // to the format.
    if (layout.trimming == kTrimEllipsis) line = FitWithEllipsis(graphics, line, *font, *format, layout.box.Width);
    graphics.DrawStringW(line, *font, ink, layout.box, *format);
}

}  // namespace lumbra
