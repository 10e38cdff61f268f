/*
 * Paints the skin's frame of a registered list control over everything outside its client area: a
 * white ring, translucent when the control overlay is on, and then a border chosen by the hot and
 * focused states. PaintListFrame builds a fingerprint of every input to that look and compares it
 * with the picture kept on the entry. On a match it copies the kept picture and draws nothing.
 * Otherwise it takes a snapshot of the window's rectangle, draws the ring and border onto it and
 * copies it to the screen with the client clipped out. It then keeps that picture with its
 * fingerprint for the next paint.
 */
#include "controls/list/list_frame.h"

#include "controls/common/paint_layers.h"
#include "controls/list/list_entry.h"
#include "skin/kept_look.h"
#include "controls/common/overlaid_background.h"
#include "controls/common/scoped_snapshot.h"
#include "draw/graphics_object.h"
#include "draw/pen_object.h"
#include "draw/solid_brush_object.h"
#include "skin/background_snapshot.h"
#include "skin/dib_canvas.h"
#include "skin/skin_settings.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace lumbra {
namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr std::uint32_t kQuietBorder = 0x5A000000;

// The ring between the window's edge and the client, as four bands. A layer without alpha
// changes no pixel and is not laid.
void PaintRing(GraphicsObject& g, int width, int height, const RECT& client) {
    // The alpha is the low byte of controlOverlayAlpha, placed over white, so 128 gives
    // 0x80FFFFFF. With the overlay off, the ring is opaque white and hides the snapshot
    // completely.
    const std::uint32_t layer = Skin().controlOverlayEnabled
                                    ? static_cast<std::uint32_t>(Skin().controlOverlayAlpha & 0xFF) << 24 | 0xFFFFFFu
                                    : kOpaqueWhite;
    SolidBrushObject ring;
    if ((layer >> 24) == 0 || !ring.Create(layer)) return;
    // The top and bottom bands span the full width, and the side bands cover only the client's
    // height, so no corner is filled twice. For a 100x50 window with client {2,2,98,48}: top
    // {0,0,100,2}, bottom {0,48,100,2}, left {0,2,2,46}, right {98,2,2,46}.
    const Rect bands[] = {{0, 0, width, client.top},
                          {0, client.bottom, width, height - client.bottom},
                          {0, client.top, client.left, client.bottom - client.top},
                          {client.right, client.top, width - client.right, client.bottom - client.top}};
    for (const Rect& band : bands) {
        // A band is empty where the client reaches that edge of the window, and it is skipped.
        if (band.Width > 0 && band.Height > 0) g.FillRectangleI(ring, band.X, band.Y, band.Width, band.Height);
    }
}

// There are three looks. Hot with the wide setting gets a 2-pixel accent outline set one pixel in.
// Neither hot nor focused gets the faint black 1-pixel outline. Every other case gets a 1-pixel
// accent outline. Each 1-pixel outline spans width-1 by height-1 from the origin.
void PaintBorder(GraphicsObject& g, int width, int height, bool hot, bool focused) {
    PenObject pen;
    if (hot && Skin().wideFocusBorder) {
        if (pen.Create(Accent(200), 2)) g.DrawRectangleI(pen, 1, 1, width - 2, height - 2);
    } else if (!hot && !focused) {
        if (pen.Create(kQuietBorder, 1)) g.DrawRectangleI(pen, 0, 0, width - 1, height - 1);
    } else if (pen.Create(Accent(200), 1)) {
        g.DrawRectangleI(pen, 0, 0, width - 1, height - 1);
    }
}

// Everything the frame's look is made of: the background behind the window, where the client
// lies, the state, the layer, the border setting and the accent.
std::vector<std::uint32_t> LookPrint(HWND control, int width, int height, const RECT& client, bool hot,
                                     bool focused) {
    // When no fingerprint of the surroundings can be made, the empty print is returned without the
    // state added.
    std::vector<std::uint32_t> print = RingFingerprint(control, RECT{0, 0, width, height}, client);
    if (print.empty()) return print;
    const auto u = [](auto value) { return static_cast<std::uint32_t>(value); };
    AddToPrint(print, client);
    // Any change to the state, the overlay settings, the border setting or the accent gives a
    // different print, so a stale kept picture is never matched.
    print.insert(print.end(), {u(hot), u(focused), u(Skin().controlOverlayEnabled), u(Skin().controlOverlayAlpha),
                               u(Skin().wideFocusBorder), Accent(255)});
    return print;
}

}  // namespace

bool HasListFrame(HWND control) {
    return (GetWindowLongPtrW(control, GWL_STYLE) & WS_BORDER) != 0 ||
           (GetWindowLongPtrW(control, GWL_EXSTYLE) & (WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME)) != 0;
}

bool PaintListFrame(int skinIndex, int number, std::optional<bool> hot, std::optional<bool> focused) {
    ListEntry* entry = ListAt(skinIndex, number);
    if (!entry) return false;
    const HWND control = entry->window;
    // A combo box's list and a borderless control show nothing of a frame.
    if (entry->kind == ListClass::kComboList || !HasListFrame(control)) return false;
    RECT window{};
    GetWindowRect(control, &window);
    const int width = window.right - window.left, height = window.bottom - window.top;
    const RECT client = ClientRectInWindow(control);
    // An explicit argument wins over the entry's stored state, so a caller can paint a state
    // before the entry records it.
    const bool lit = hot.value_or(entry->hot), focus = focused.value_or(entry->focused);
    std::vector<std::uint32_t> print = LookPrint(control, width, height, client, lit, focus);
    const auto present = [&](HDC picture) {
        const WholeWindowDC target(control);
        // The client is clipped out, so the whole-window copy leaves the control's own pixels
        // alone.
        ExcludeClipRect(target.Get(), client.left, client.top, client.right, client.bottom);
        BitBlt(target.Get(), 0, 0, width, height, picture, 0, 0, SRCCOPY);
    };
    if (const HDC kept = entry->frameLook.Matching(print)) {
        present(kept);
        return true;
    }
    const ScopedSnapshot snapshot(control, RECT{0, 0, width, height});
    // A false result lets the non-client paint fall back to the platform's frame.
    if (!snapshot) return false;
    {
        // The canvas lives in its own scope, so drawing ends before the snapshot is copied to the
        // screen and kept.
        DibCanvas canvas(snapshot.Get());
        GraphicsObject& g = canvas.Graphics();
        if (!canvas.Ready()) return false;
        PaintRing(g, width, height, client);
        PaintBorder(g, width, height, lit, focus);
    }
    present(snapshot.Get());
    // The picture is kept only after a successful paint, together with the print it was made for.
    entry->frameLook.Keep(snapshot.Get(), width, height, std::move(print));
    return true;
}

}  // namespace lumbra
