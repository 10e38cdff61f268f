/*
 * Paints a skinned combo box to its whole-window DC in one copy. PaintComboBox clips out the holes
 * where the edit and, in a simple box, the list show through. It builds a fingerprint of
 * everything the picture depends on and reuses the entry's kept picture when the fingerprint
 * matches. Otherwise it composes a white layer and a frame over the background snapshot, plus a
 * drop button with an arrow and the selection text for drop-down styles. It then presents the
 * picture and keeps it with the fingerprint for the next paint.
 */
#include "controls/common/arrow_pictures.h"
#include "controls/common/paint_layers.h"
#include "controls/edit/edit_entry.h"
#include "controls/edit/edit_painters.h"
#include "controls/common/snapshot_canvas.h"
#include "draw/color_convert.h"
#include "draw/face_for_text.h"
#include "draw/pen_object.h"
#include "draw/solid_brush_object.h"
#include "draw/string_format_object.h"
#include "controls/common/scoped_snapshot.h"
#include "skin/apply_window_skin.h"
#include "skin/background_snapshot.h"
#include "skin/kept_picture.h"
#include "skin/skin_settings.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"
#include "skin/window_text.h"

#include <string>
#include <utility>
#include <vector>

namespace lumbra {
namespace {

// Width of the drop button in pixels; it is also taken off the width of the selection text's
// layout.
constexpr int kButtonWidth = 17;

// CBS_DROPDOWNLIST (3) is CBS_SIMPLE (1) and CBS_DROPDOWN (2) together, so the whole value must
// match; a plain bit test would also accept CBS_DROPDOWN.
bool IsDropDownList(LONG_PTR style) { return (style & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST; }

// Converts a child's screen rectangle to offsets from the box's top-left corner, the origin of the
// whole-window DC.
RECT RectInBox(HWND child, const RECT& box) {
    RECT r{};
    GetWindowRect(child, &r);
    OffsetRect(&r, -box.left, -box.top);
    return r;
}

// Where the box's children show through: its edit and, in a simple box, its list inset by its
// border. A hole stops inside the frame. The box names its children itself: walking them is a
// round trip to the server a child.
std::vector<RECT> Holes(HWND box, const RECT& boxRect, LONG_PTR style) {
    std::vector<RECT> holes;
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    if (!GetComboBoxInfo(box, &parts)) return holes;
    // Inside the one-pixel frame: for a 120x24 box this is {1,1,119,23}, and each hole is cut to
    // it so the frame itself is always painted.
    const RECT inside{1, 1, boxRect.right - boxRect.left - 1, boxRect.bottom - boxRect.top - 1};
    const auto cut = [&](HWND child, int inset) {
        // A hidden child (such as a list's idle simulated bar) paints nothing into its hole.
        if (!child || child == box || !IsWindowVisible(child)) return;
        RECT hole = RectInBox(child, boxRect);
        InflateRect(&hole, -inset, -inset);
        if (IntersectRect(&hole, &hole, &inside)) holes.push_back(hole);
    };
    // Simple and drop-down boxes have an edit child; a drop-down list has none.
    if (!IsDropDownList(style)) cut(parts.hwndItem, 0);
    // Only a simple box shows its list inside itself; the 2-pixel inset lets the skin paint over
    // the list's own border.
    if ((style & CBS_DROPDOWNLIST) == CBS_SIMPLE) cut(parts.hwndList, 2);
    return holes;
}

// The box's picture reaches the screen around its holes, leaving what the children painted there.
void ExcludeHoles(HDC dc, const std::vector<RECT>& holes) {
    for (const RECT& hole : holes) ExcludeClipRect(dc, hole.left, hole.top, hole.right, hole.bottom);
}

void DrawArrow(GraphicsObject& g, float bx, float by, float bw, float bh) {
    const KeptPicture arrow(ArrowDownPicture());
    // Without a ready arrow picture the button is drawn with no arrow.
    if (!arrow.Ready()) return;
    const auto pw = static_cast<float>(arrow.Width()), ph = static_cast<float>(arrow.Height());
    // Centres the arrow at its natural size: a 7x4 arrow in a 17x20 button lands at bx+5, by+8.
    g.DrawImageRect(arrow.Picture(), bx + (bw - pw) / 2, by + (bh - ph) / 2, pw, ph);
}

void DrawDropButton(GraphicsObject& g, int width, int height, bool hot) {
    // For a box 120 by 24 the button spans x 101 to 118 and y 2 to 22, two pixels in from the
    // right, top and bottom.
    const float bw = kButtonWidth, bx = static_cast<float>(width - kButtonWidth - 2), by = 2;
    const float bh = static_cast<float>(height - 4);
    // The hot look changes only the colours; the shape and the arrow stay the same.
    Stroke(g, RoundedPath(bx, by, bw - 1, bh - 1, 4), hot ? Accent(200) : ColorRefToArgb(0, 80));
    FillGradient(g, RoundedPath(bx + 1, by + 1, bw - 2, bh - 2, 1), PointF(bx + 1, 2), PointF(bx + 1, bh),
                 hot ? ColorRefToArgb(0xFFFFFF, 100) : Accent(30), hot ? Accent(150) : Accent(100));
    DrawArrow(g, bx, by, bw, bh);
}

std::uint32_t TextColour(HWND box) {
    // The property's pointer value itself is the colour; the text drawing uses only its low 24
    // bits.
    return static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(EngineProperty(box, kPropTextColour)));
}

// A drop-down list has no edit: the skin shows its current text.
void DrawSelectionText(GraphicsObject& g, HWND box, const std::wstring& text, int width, int height) {
    if (text.empty()) return;
    const std::uint32_t colour = TextColour(box);
    constexpr int kPixelUnit = 2;
    const FontObject* font = FontForText(kDesignFace, 12, 0, kPixelUnit, text);
    SolidBrushObject ink;
    // Without a font or a brush no text is drawn.
    if (!font || !ink.Create(ColorRefToArgb(colour & 0xFFFFFF))) return;
    // Text starts 2 pixels in and is centred for a 12-pixel line: in a box 24 high its top is at
    // 6.
    const RectF layout(2, static_cast<float>(height - 12) / 2, static_cast<float>(width - kButtonWidth),
                       static_cast<float>(height - 4));
    g.DrawStringW(text, *font, ink, layout, StringFormatObject());
}

// Everything the box's look is made of.
std::vector<std::uint32_t> LookPrint(HWND box, int width, int height, LONG_PTR style, bool hot, bool focused,
                                     const std::wstring& text) {
    std::vector<std::uint32_t> print = BackgroundFingerprint(box, RECT{0, 0, width, height});
    // Without a background fingerprint the print is returned empty, with no settings appended.
    if (print.empty()) return print;
    const SkinSettings& skin = Skin();
    // Every input that changes a pixel is appended: style, hot and lit state, overlay mode and
    // alpha, accent and text colour, then the text. A new drawing input must be added here too, or
    // a kept picture that no longer fits is reused.
    print.insert(print.end(), {static_cast<std::uint32_t>(style), hot, focused, skin.controlOverlayEnabled,
                               static_cast<std::uint32_t>(skin.controlOverlayAlpha), Accent(255), TextColour(box)});
    AddToPrint(print, text);
    return print;
}

}  // namespace

void PaintComboBox(HWND comboBox, bool hot, std::optional<bool> focused) {
    ComboEntry* entry = ComboOf(comboBox);
    RECT box;
    if (!entry || !GetWindowRect(comboBox, &box)) return;
    const int width = box.right - box.left, height = box.bottom - box.top;
    const LONG_PTR style = GetWindowLongPtrW(comboBox, GWL_STYLE);
    // The frame is lit when the box is hot or focused; the drop button follows the hot state only.
    const bool lit = hot || focused.value_or(entry->focused);
    // Only a drop-down list's text is drawn by the skin, so other styles put an empty text into
    // the print.
    const std::wstring text = IsDropDownList(style) ? WindowTextOf(comboBox) : std::wstring();
    WholeWindowDC dc(comboBox);
    if (!dc.Get()) return;
    // Holes are excluded before either path, so both the kept copy and the new picture leave the
    // children's pixels alone.
    ExcludeHoles(dc.Get(), Holes(comboBox, box, style));
    std::vector<std::uint32_t> print = LookPrint(comboBox, width, height, style, hot, lit, text);
    if (const HDC kept = entry->look.Matching(print)) {
        BitBlt(dc.Get(), 0, 0, width, height, kept, 0, 0, SRCCOPY);
        return;
    }
    SnapshotCanvas canvas(comboBox, width, height);
    if (!canvas.Ready()) return;
    GraphicsObject& g = canvas.Graphics();
    // A white layer of alpha 0 changes no pixel.
    if (!Skin().controlOverlayEnabled || (Skin().controlOverlayAlpha & 0xFF)) {
        SolidBrushObject ground;
        if (ground.Create(Skin().controlOverlayEnabled ? WhiteLayer() : 0xFFFFFFFF)) {
            g.FillRectangle(ground, 0, 0, static_cast<float>(width), static_cast<float>(height));
        }
    }
    Stroke(g, RectanglePath(0, 0, static_cast<float>(width - 1), static_cast<float>(height - 1)),
           lit ? Accent(200) : ColorRefToArgb(0, 80));
    // The CBS_DROPDOWN bit is set in drop-down and drop-down-list boxes alike, so only a simple
    // box goes without a button.
    if (style & CBS_DROPDOWN) {
        DrawDropButton(g, width, height, hot);
        if (IsDropDownList(style)) DrawSelectionText(g, comboBox, text, width, height);
    }
    canvas.Present(dc.Get());
    // The picture is kept only after it has been presented; print is moved in and is not used
    // afterwards.
    entry->look.Keep(canvas.Dc(), width, height, std::move(print));
}

}  // namespace lumbra
