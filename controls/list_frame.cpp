/*
 * Paints the frame of a registered list control in the strip outside its client area. A snapshot
 * the size of the window gets a ring that is either opaque white or translucent white at the
 * skin's overlay alpha, with the client filled in a key colour. A border goes on top whose width
 * and colour follow the hot and focused state. The snapshot then goes to the window DC with the
 * client clipped out and key pixels skipped, so the client keeps whatever the control drew there.
 */
#include "controls/list_frame.h"

#include "controls/button_layers.h"
#include "controls/list_entry.h"
#include "controls/overlaid_background.h"
#include "controls/scoped_snapshot.h"
#include "draw/graphics_object.h"
#include "draw/pen_object.h"
#include "draw/solid_brush_object.h"
#include "skin/skin_settings.h"

#include <cstdint>

namespace lumbra {
namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr std::uint32_t kTransparentKey = 0xFFFF00FF;  // never copied to the screen
constexpr COLORREF kTransparentKeyColour = RGB(0xFF, 0x00, 0xFF);
constexpr std::uint32_t kQuietBorder = 0x5A000000;
constexpr int kXor = 3;

bool ExtendedStyleHasAll(LONG_PTR extended, LONG_PTR bits) { return (extended & bits) == bits; }

void PaintRing(GraphicsObject& g, int width, int height, const RECT& client) {
    g.SetClipRectI(0, 0, width, height);
    // Combined in mode kXor with the whole-window clip, this leaves only the ring between the
    // window edge and the client for the fill below.
    g.SetClipRectI(client.left, client.top, client.right - client.left, client.bottom - client.top, kXor);
    if (Skin().controlOverlayEnabled) {
        SolidBrushObject layer;
        if (layer.Create(static_cast<std::uint32_t>(Skin().controlOverlayAlpha & 0xFF) << 24 | 0xFFFFFFu)) {
            g.FillRectangleI(layer, 0, 0, width, height);
        }
    } else {
        g.Clear(kOpaqueWhite);
    }
    g.ResetClip();
    g.SetClipRectI(client.left, client.top, client.right - client.left, client.bottom - client.top);
    g.Clear(kTransparentKey);
    g.ResetClip();
}

void PaintBorder(GraphicsObject& g, int width, int height, bool hot, bool focused) {
    PenObject pen;
    // Hot with the wide border gives 2 pixels inset by 1, and neither hot nor focused gives the
    // quiet border. Focused, or hot without the wide border, reaches the last branch and gets a
    // 1-pixel accent border.
    if (hot && Skin().wideFocusBorder) {
        if (pen.Create(Accent(200), 2)) g.DrawRectangleI(pen, 1, 1, width - 2, height - 2);
    } else if (!hot && !focused) {
        if (pen.Create(kQuietBorder, 1)) g.DrawRectangleI(pen, 0, 0, width - 1, height - 1);
    } else if (pen.Create(Accent(200), 1)) {
        g.DrawRectangleI(pen, 0, 0, width - 1, height - 1);
    }
}

}  // namespace

bool HasListFrame(HWND control) {
    if (GetWindowLongPtrW(control, GWL_STYLE) & WS_BORDER) return true;
    const LONG_PTR extended = GetWindowLongPtrW(control, GWL_EXSTYLE);
    // Any one of these sets counts as a frame, as long as every bit of it is present in the
    // extended style.
    for (const LONG_PTR bits : {0x100, 0x300, 0x200, 0x1, 0x188}) {
        if (ExtendedStyleHasAll(extended, bits)) return true;
    }
    return false;
}

void PaintListFrame(int skinIndex, int number, std::optional<bool> hot, std::optional<bool> focused) {
    const ListEntry* entry = ListAt(skinIndex, number);
    if (!entry) return;
    const HWND control = entry->window;
    // A combo box's list and a borderless control show nothing of a frame.
    if (entry->kind == ListClass::kComboList || !HasListFrame(control)) return;
    RECT window{};
    GetWindowRect(control, &window);
    const int width = window.right - window.left, height = window.bottom - window.top;
    const ScopedSnapshot snapshot(control, RECT{0, 0, width, height});
    if (!snapshot) return;
    const RECT client = ClientRectInWindow(control);
    {
        GraphicsObject g;
        if (!g.CreateFromHdc(snapshot.Get())) return;
        PaintRing(g, width, height, client);
        // An empty hot or focused falls back to the state kept in the entry.
        PaintBorder(g, width, height, hot.value_or(entry->hot), focused.value_or(entry->focused));
    }
    const WholeWindowDC target(control);
    // The client is both clipped out here and keyed in the snapshot, so nothing of it reaches the
    // screen.
    ExcludeClipRect(target.Get(), client.left, client.top, client.right, client.bottom);
    TransparentBlt(target.Get(), 0, 0, width, height, snapshot.Get(), 0, 0, width, height, kTransparentKeyColour);
}

}  // namespace lumbra
