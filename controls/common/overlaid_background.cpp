/*
 * Locates a framed control's client area within its window rectangle, then builds the background
 * shown there. It takes a background snapshot of that rectangle and lays a translucent white layer
 * over it using the skin's overlay alpha. PaintOverlaidBackground copies the layered result either
 * to a given DC or to the window's whole-window DC.
 */
#include "controls/common/overlaid_background.h"

#include "controls/common/scoped_snapshot.h"
#include "draw/graphics_object.h"
#include "draw/solid_brush_object.h"
#include "skin/background_snapshot.h"
#include "skin/dib_canvas.h"
#include "skin/skin_settings.h"

#include <cstdint>

namespace lumbra {
namespace {

// The scroll-bar thickness assumed by ClientRectInWindow and RingIsExact.
constexpr int kNativeScrollBarThickness = 17;

// Half of a possibly negative number, rounded toward minus infinity.
int FloorHalf(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

void FillWhiteLayer(HDC dc, int width, int height) {
    // Only the low byte of the setting is used as the alpha.
    const std::uint32_t alpha = Skin().controlOverlayAlpha & 0xFF;
    if (alpha == 0) return;  // a layer that changes no pixel
    DibCanvas canvas(dc);
    GraphicsObject& graphics = canvas.Graphics();
    SolidBrushObject layer;
    // The alpha goes into the top byte of an otherwise white colour.
    if (canvas.Ready() && layer.Create(alpha << 24 | 0xFFFFFFu)) {
        graphics.FillRectangleI(layer, 0, 0, width, height);
    }
}

}  // namespace

RECT ClientRectInWindow(HWND window) {
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const int vertical = style & WS_VSCROLL ? kNativeScrollBarThickness : 0;
    const int horizontal = style & WS_HSCROLL ? kNativeScrollBarThickness : 0;
    // The border is what the window is wider than the client, less any vertical scroll bar, split
    // evenly between the sides. For example, outer width 104, client 83 and a vertical bar give
    // (104 - 83 - 17) / 2 = 2.
    const int left = FloorHalf(outer.right - outer.left - client.right - vertical);
    const int top = FloorHalf(outer.bottom - outer.top - client.bottom - horizontal);
    return RECT{left, top, left + client.right, top + client.bottom};
}

bool RingIsExact(HWND window) {
    RECT outer{};
    POINT origin{};
    if (!GetWindowRect(window, &outer) || !ClientToScreen(window, &origin)) return false;
    const RECT assumed = ClientRectInWindow(window);
    // The platform's real client origin, relative to the window's corner, is compared with the
    // assumed one.
    return assumed.left == origin.x - outer.left && assumed.top == origin.y - outer.top;
}

HDC TakeOverlaidSnapshot(HWND window) {
    const RECT client = ClientRectInWindow(window);
    const HDC snapshot = TakeBackgroundSnapshot(window, client);
    // The white layer is drawn on the snapshot itself, sized to the client rectangle.
    if (snapshot) FillWhiteLayer(snapshot, client.right - client.left, client.bottom - client.top);
    return snapshot;
}

void PaintOverlaidBackground(HWND window, HDC dc, bool intoGivenDc) {
    // The snapshot is released when layered goes out of scope, whichever path returns.
    const ScopedSnapshot layered(TakeOverlaidSnapshot(window));
    if (!layered) return;
    const RECT client = ClientRectInWindow(window);
    const int width = client.right - client.left, height = client.bottom - client.top;
    if (intoGivenDc) {
        BitBlt(dc, 0, 0, width, height, layered.Get(), 0, 0, SRCCOPY);
        return;
    }
    const WholeWindowDC own(window);
    // The whole-window DC has its origin at the window's corner, so the copy is placed at the
    // client rectangle's offset.
    BitBlt(own.Get(), client.left, client.top, width, height, layered.Get(), 0, 0, SRCCOPY);
}

}  // namespace lumbra
