/*
 * Draws the caption of a registered static text panel with the drawing library, in the panel's
 * font and the window's text colour, aligned as the static's style asks. IsTextPanel decides which
 * windows have a caption to draw, and PaintPanelCaption reads the text and draws it inside the
 * client area.
 */
#include "controls/common/paint_layers.h"
#include "controls/container/container_painter.h"
#include "draw/color_convert.h"
#include "draw/font_object.h"
#include "draw/graphics_object.h"
#include "draw/solid_brush_object.h"
#include "draw/string_format_object.h"
#include "skin/apply_window_skin.h"
#include "skin/skin_record.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <string>

namespace lumbra {
namespace {

constexpr int kPixelUnit = 2;
constexpr int kNear = 0, kCentre = 1, kFar = 2;

int AlignmentOf(LONG_PTR style) {
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        return kCentre;
    case SS_RIGHT:
        return kFar;
    default:
        return kNear;
    }
}

}  // namespace

// Only Static windows of the plain text kinds qualify; icon, bitmap, frame and owner-drawn statics
// return false.
bool IsTextPanel(HWND window) {
    if (ClassNameOf(window) != L"Static") return false;
    switch (GetWindowLongPtrW(window, GWL_STYLE) & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_LEFTNOWORDWRAP:
    case SS_SIMPLE:
        return true;
    default:
        return false;
    }
}

void PaintPanelCaption(const ContainerElement& panel, HDC target, const RECT& client) {
    const int length = GetWindowTextLengthW(panel.window);
    if (length <= 0 || !IsTextPanel(panel.window)) return;
    // The buffer holds the length plus the terminator, and the string is then cut to the count
    // GetWindowTextW actually copied.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(panel.window, text.data(), length + 1)));
    const LONG_PTR style = GetWindowLongPtrW(panel.window, GWL_STYLE);
    const auto colour = static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(EngineProperty(panel.window, kPropTextColour)));
    GraphicsObject graphics;
    FontObject font;
    SolidBrushObject ink;
    StringFormatObject format;
    if (!graphics.CreateFromHdc(target) ||
        !font.CreateFromNameW(panel.fontFace, static_cast<float>(panel.fontSize), panel.fontStyle, kPixelUnit) ||
        !ink.Create(ColorRefToArgb(colour & 0xFFFFFF)) || !format.Create(0)) {
        return;
    }
    format.SetAlignment(AlignmentOf(style));
    format.SetLineAlignment((style & SS_CENTERIMAGE) ? kCentre : kNear);
    format.SetTrimming(kTrimEllipsis);
    // The text box is inset 2 pixels on each side: a 100×30 client gives RectF(2, 2, 96, 26).
    graphics.DrawStringW(text, font, ink,
                         RectF(2, 2, static_cast<float>(client.right - 4), static_cast<float>(client.bottom - 4)),
                         format);
}

}  // namespace lumbra
