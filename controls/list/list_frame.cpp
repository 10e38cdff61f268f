#include "controls/list/list_frame.h"

#include "controls/common/paint_layers.h"
#include "controls/list/list_entry.h"
#include "controls/common/overlaid_background.h"
#include "controls/common/scoped_snapshot.h"
#include "draw/graphics_object.h"
#include "draw/pen_object.h"
#include "draw/solid_brush_object.h"
#include "skin/dib_canvas.h"
#include "skin/skin_settings.h"

#include <cstdint>

namespace lumbra {
namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr std::uint32_t kQuietBorder = 0x5A000000;

// The ring between the window's edge and the client, as four bands. A layer without alpha
// changes no pixel and is not laid.
void PaintRing(GraphicsObject& g, int width, int height, const RECT& client) {
    const std::uint32_t layer = Skin().controlOverlayEnabled
                                    ? static_cast<std::uint32_t>(Skin().controlOverlayAlpha & 0xFF) << 24 | 0xFFFFFFu
                                    : kOpaqueWhite;
    SolidBrushObject ring;
    if ((layer >> 24) == 0 || !ring.Create(layer)) return;
    const Rect bands[] = {{0, 0, width, client.top},
                          {0, client.bottom, width, height - client.bottom},
                          {0, client.top, client.left, client.bottom - client.top},
                          {client.right, client.top, width - client.right, client.bottom - client.top}};
    for (const Rect& band : bands) {
        if (band.Width > 0 && band.Height > 0) g.FillRectangleI(ring, band.X, band.Y, band.Width, band.Height);
    }
}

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

}  // namespace

bool HasListFrame(HWND control) {
    return (GetWindowLongPtrW(control, GWL_STYLE) & WS_BORDER) != 0 ||
           (GetWindowLongPtrW(control, GWL_EXSTYLE) & (WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME)) != 0;
}

bool PaintListFrame(int skinIndex, int number, std::optional<bool> hot, std::optional<bool> focused) {
    const ListEntry* entry = ListAt(skinIndex, number);
    if (!entry) return false;
    const HWND control = entry->window;
    // A combo box's list and a borderless control show nothing of a frame.
    if (entry->kind == ListClass::kComboList || !HasListFrame(control)) return false;
    RECT window{};
    GetWindowRect(control, &window);
    const int width = window.right - window.left, height = window.bottom - window.top;
    const ScopedSnapshot snapshot(control, RECT{0, 0, width, height});
    if (!snapshot) return false;
    const RECT client = ClientRectInWindow(control);
    {
        DibCanvas canvas(snapshot.Get());
        GraphicsObject& g = canvas.Graphics();
        if (!canvas.Ready()) return false;
        PaintRing(g, width, height, client);
        PaintBorder(g, width, height, hot.value_or(entry->hot), focused.value_or(entry->focused));
    }
    const WholeWindowDC target(control);
    ExcludeClipRect(target.Get(), client.left, client.top, client.right, client.bottom);
    BitBlt(target.Get(), 0, 0, width, height, snapshot.Get(), 0, 0, SRCCOPY);
    return true;
}

}  // namespace lumbra
