/*
 * Each message rebuilds the container's owner and position from its window properties. The message
 * passes on untouched when that entry no longer names this window. A container that fills its
 * children draws itself: WM_PAINT composes fully or repaints according to needsFullPaint, WM_SIZE
 * sets that flag, and showing paints at once. Colour, owner-draw, notify and command messages are
 * answered for the controls inside.
 */
#include "controls/container/container_window_proc.h"

#include "controls/container/container_painter.h"
#include "controls/container/container_registration.h"
#include "skin/control_colour_answers.h"
#include "skin/control_refresh.h"
#include "skin/owner_draw_dispatch.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"
#include "skin/window_size.h"

namespace lumbra {
namespace {

struct Container {
    HWND window;
    int owner;
    int position;
    // Looked up on each call, so a position outside the owner's array gives null rather than a
    // held pointer.
    ContainerElement* Entry() const { return ContainerAt(owner, position); }
};

bool FillsChildren(const Container& c) {
    const ContainerElement* entry = c.Entry();
    return entry && entry->fillsChildren;
}

LRESULT OnShowWindow(const Container& c, WPARAM wParam, LPARAM lParam) {
    // Hiding needs nothing from the skin. When the container is shown, the replaced procedure runs
    // first and the container is then painted straight into its frame DC.
    if (!wParam) return CallReplaced(c.window, WM_SHOWWINDOW, wParam, lParam);
    CallReplaced(c.window, WM_SHOWWINDOW, wParam, lParam);
    if (FillsChildren(c)) PaintContainer(c.owner, c.position, nullptr);
    return 0;
}

// An opaque fill looks the same wherever the container goes; a translucent one shows what lies
// behind it, which changes with the place.
void OnMove(const Container& c) {
    const ContainerElement* entry = c.Entry();
    if (entry && entry->fillsChildren && entry->fillAlpha != 255) InvalidateRect(c.window, nullptr, FALSE);
}

void OnSize(const Container& c) {
    // After this the message still reaches the replaced procedure.
    if (ContainerElement* entry = c.Entry()) entry->needsFullPaint = true;
    LayoutContainerPanels(c.owner, c.position);
}

LRESULT OnPaint(const Container& c, WPARAM wParam, LPARAM lParam) {
    const ContainerElement* entry = c.Entry();
    if (!entry || !entry->fillsChildren) return CallReplaced(c.window, WM_PAINT, wParam, lParam);
    // The flag is read before painting because PaintContainer clears it. In the repaint case
    // RepaintContainer draws through its own frame DC, and BeginPaint and EndPaint only validate
    // the update region.
    const bool full = entry->needsFullPaint;
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(c.window, &paint);
    if (full) {
        PaintContainer(c.owner, c.position, dc);
    } else {
        RepaintContainer(c.owner, c.position, c.window);
    }
    EndPaint(c.window, &paint);
    return 0;
}

LRESULT OnControlColour(const Container& c, UINT message, WPARAM wParam, LPARAM lParam) {
    if (SkinWindowRecord* record = TheSkinTable().At(c.owner)) {
        if (const auto brush =
                AnswerControlColour(*record, message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
            return *brush;
        }
    }
    // Without a brush from the owner's record, the replaced procedure picks the colours.
    return CallReplaced(c.window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK ContainerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const Container c{window, NumberProperty(window, kPropOwnerIndex), NumberProperty(window, kPropSkinIndex)};
    if (!c.Entry() || c.Entry()->window != window) return CallReplaced(window, message, wParam, lParam);
    switch (message) {
    case WM_SHOWWINDOW:
        return OnShowWindow(c, wParam, lParam);
    case WM_MOVE:
        OnMove(c);
        break;
    case WM_SIZE:
        OnSize(c);
        break;
    case WM_PAINT:
        return OnPaint(c, wParam, lParam);
    case WM_NCPAINT:
        // With nothing outside the client area, the message is consumed.
        if (!HasNonClientArea(window)) return 0;
        break;
    case WM_ERASEBKGND:
        if (!FillsChildren(c)) break;
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return 1;
    case WM_DRAWITEM:
        // Owner-draw, notify and command messages fall through to the replaced procedure once the
        // skin has handled them.
        if (lParam) DispatchOwnerDraw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        break;
    case WM_NOTIFY:
        RefreshControlAfterNotify(lParam);
        break;
    case WM_COMMAND:
        RefreshControlAfterCommand(wParam, lParam);
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        return OnControlColour(c, message, wParam, lParam);
    }
    return CallReplaced(window, message, wParam, lParam);
}

}  // namespace lumbra
