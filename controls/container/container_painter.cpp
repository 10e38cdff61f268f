/*
 * Composes a registered container into a background snapshot of its client area and copies the
 * result to the screen in one BitBlt. Composition picks the look: a group box, a tab control, or a
 * panel with an optional frame and its caption. PaintContainer copies to the origin and clears
 * needsFullPaint. RepaintContainer copies at the client rectangle's offset and then lets
 * transparent children redraw.
 */
#include "controls/container/container_painter.h"

#include "controls/common/paint_layers.h"
#include "controls/container/container_registration.h"
#include "controls/common/scoped_snapshot.h"
#include "draw/graphics_object.h"
#include "skin/apply_window_skin.h"
#include "skin/dib_canvas.h"
#include "skin/frame_dc.h"
#include "skin/window_size.h"

#include <commctrl.h>

#include <algorithm>

namespace lumbra {
namespace {

constexpr std::uint32_t kPanelShade = 0x28000000;  // black α40
constexpr std::uint32_t kPanelLight = 0x64FFFFFF;  // white α100

void PaintPanelFrame(HDC target, int width, int height) {
    DibCanvas canvas(target);
    GraphicsObject& graphics = canvas.Graphics();
    if (!canvas.Ready()) return;
    // The paths are 1 pixel narrower than the area, so the right and bottom lines stay inside it.
    // For 100 by 40, the shade spans 0..99 by 0..39 and the light 1..98 by 1..38.
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    Stroke(graphics, RoundedPath(0, 0, w - 1, h - 1, 5), kPanelShade);
    Stroke(graphics, RoundedPath(1, 1, w - 3, h - 3, 3), kPanelLight);
}

// The container over its background, in a snapshot of its client area; null when there is
// nothing to compose.
struct Composition {
    Composition(int owner, int position, const ContainerElement& entry)
        : client(ClientRectOf(entry.window)), snapshot(entry.window, client) {
        const HDC target = snapshot.Get();
        if (!target) return;
        if (entry.groupBoxStyle) {
            PaintGroupBox(owner, position, target);
        } else if (ClassNameOf(entry.window) != WC_TABCONTROLW) {
            if (entry.outlined) PaintPanelFrame(target, client.right, client.bottom);
            PaintPanelCaption(entry, target, client);
        } else {
            PaintTabControl(entry.window, target);
        }
    }
    // client is declared before snapshot, so it is initialised first; the snapshot's constructor
    // reads it.
    RECT client;
    ScopedSnapshot snapshot;
};

}  // namespace

void PaintContainer(int owner, int position, HDC dc) {
    ContainerElement* entry = ContainerAt(owner, position);
    if (!entry) return;
    const Composition composed(owner, position, *entry);
    if (!composed.snapshot.Get()) return;
    const FrameDC frame(entry->window, dc);
    BitBlt(frame.Get(), 0, 0, composed.client.right, composed.client.bottom, composed.snapshot.Get(), 0, 0, SRCCOPY);
    // Later WM_PAINTs go through RepaintContainer until a resize asks for a full paint again.
    entry->needsFullPaint = false;
}

void RepaintContainer(int owner, int position, HWND container) {
    const ContainerElement* entry = ContainerAt(owner, position);
    // A position whose entry now holds another window is left alone.
    if (!entry || entry->window != container) return;
    {
        const Composition composed(owner, position, *entry);
        if (!composed.snapshot.Get()) return;
        const FrameDC frame(container, nullptr);
        BitBlt(frame.Get(), composed.client.left, composed.client.top, composed.client.right - composed.client.left,
               composed.client.bottom - composed.client.top, composed.snapshot.Get(), 0, 0, SRCCOPY);
    }
    // The block above has already copied the frame and returned the snapshot. Only direct children
    // marked transparent are invalidated, without erasing, so they paint over the new background.
    for (HWND child = GetWindow(container, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetWindowLongPtrW(child, GWL_EXSTYLE) & WS_EX_TRANSPARENT) InvalidateRect(child, nullptr, FALSE);
    }
}

void LayoutContainerPanels(int owner, int position) {
    const ContainerElement* entry = ContainerAt(owner, position);
    if (!entry) return;
    const RECT client = ClientRectOf(entry->window);
    for (const DockedPanel& panel : entry->dockedPanels) {
        if (!panel.window) continue;
        // A 200 by 150 client with a panel at top 30 gives x 2, width 196 and height 120; neither
        // size goes below 0.
        MoveWindow(panel.window, 2, panel.top, std::max(0, static_cast<int>(client.right) - 4),
                   std::max(0, static_cast<int>(client.bottom) - panel.top), TRUE);
    }
}

}  // namespace lumbra
