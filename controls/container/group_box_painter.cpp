/*
 * Draws a group box into the container's snapshot: a two-tone rounded frame, then the caption
 * placed by the box's alignment style. The caption's rectangle is refilled from the skinned
 * background before the text goes on. That cuts the frame's top line where the caption sits, so
 * the frame must be drawn first. The text uses the font read at registration and the colour in the
 * window's text-colour property.
 */
#include "controls/common/paint_layers.h"
#include "controls/container/container_painter.h"
#include "controls/container/container_registration.h"
#include "controls/common/text_width.h"
#include "draw/color_convert.h"
#include "draw/face_for_text.h"
#include "draw/graphics_object.h"
#include "draw/solid_brush_object.h"
#include "draw/text_cache.h"
#include "skin/background_snapshot.h"
#include "skin/dib_canvas.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"
#include "skin/window_text.h"

namespace lumbra {
namespace {

constexpr std::uint32_t kFrameShade = 0x28000000;  // black α40
constexpr std::uint32_t kFrameLight = 0x5AFFFFFF;  // white α90
constexpr int kWorldUnit = 0;
constexpr int kCentre = 1;
constexpr int kCaptionTop = 1;

// The frame starts 5 pixels down, so that the caption line runs through it.
void PaintFrame(HDC target, float w, float h) {
    DibCanvas canvas(target);
    GraphicsObject& graphics = canvas.Graphics();
    if (!canvas.Ready()) return;
    Stroke(graphics, RoundedPath(0, 5, w - 1, h - 6, 5), kFrameShade);
    Stroke(graphics, RoundedPath(1, 6, w - 3, h - 8, 3), kFrameLight);
}

COLORREF TextColourOf(HWND window) {
    // The property holds a COLORREF as its pointer value; only the low 24 bits are kept.
    return static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(EngineProperty(window, kPropTextColour))) & 0xFFFFFF;
}

void PaintCaption(HWND box, const ContainerElement& entry, HDC target, int width) {
    const std::wstring text = WindowTextOf(box);
    // With no text, the frame's top line stays unbroken.
    if (text.empty()) return;
    const FontObject* font =
        FontForText(entry.fontFace, static_cast<float>(entry.fontSize), entry.fontStyle, kWorldUnit, text);
    const StringFormatObject* format = CachedFormat({.alignment = kCentre});
    if (!font || !format) return;
    const int textWidth = MeasureTextWidth(text, entry.fontFace, entry.fontSize, entry.fontStyle);
    const int left = GroupBoxCaptionLeft(GetWindowLongPtrW(box, GWL_STYLE), width, textWidth);
    // The box is exactly the measured width and fontSize plus 3 high: size 12, left 10 and width
    // 38 give {10, 1, 48, 16}.
    const RECT caption{left, kCaptionTop, left + textWidth, kCaptionTop + entry.fontSize + 3};
    // The frame's line under the caption gives way to the background.
    CopyBackgroundInto(box, target, caption);
    DibCanvas canvas(target);
    GraphicsObject& graphics = canvas.Graphics();
    SolidBrushObject ink;
    if (!canvas.Ready() || !ink.Create(ColorRefToArgb(TextColourOf(box)))) return;
    graphics.DrawStringW(text, *font, ink,
                         RectF{static_cast<float>(caption.left), static_cast<float>(caption.top),
                               static_cast<float>(caption.right - caption.left),
                               static_cast<float>(caption.bottom - caption.top)},
                         *format);
}

}  // namespace

int GroupBoxCaptionLeft(LONG_PTR style, int width, int textWidth) {
    // BS_CENTER is BS_LEFT and BS_RIGHT together, so it is tested as a whole first. For width 200
    // and text 38, centred gives 81, left gives 10, and right or no alignment gives 152.
    if ((style & BS_CENTER) == BS_CENTER) return (width - textWidth) / 2;
    if (style & BS_LEFT) return 10;
    return width - textWidth - 10;
}

void PaintGroupBox(int owner, int position, HDC target) {
    const ContainerElement* entry = ContainerAt(owner, position);
    if (!entry || !target) return;
    RECT client{};
    GetClientRect(entry->window, &client);
    // GetClientRect puts the origin at 0, so right and bottom are the size.
    PaintFrame(target, static_cast<float>(client.right), static_cast<float>(client.bottom));
    PaintCaption(entry->window, *entry, target, client.right);
}

}  // namespace lumbra
