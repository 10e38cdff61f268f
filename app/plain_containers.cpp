#include "app/plain_containers.h"

#include "controls/common/front_procedures.h"
#include "skin/window_class.h"
#include "skin/window_size.h"

#include <commctrl.h>

namespace lumbra {
namespace {

LRESULT ControlColour(HDC dc) {
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

// A list tells its parent of every row it inserts or deletes. Nothing above a container acts on
// that, and handing each one up through the skinned window costs the skin's look-ups (round trips
// to the server under Wine): filling ten thousand rows took seconds longer.
bool IsRowBookkeeping(LPARAM lParam) {
    const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
    return code == LVN_INSERTITEM || code == LVN_DELETEITEM;
}

// The messages every container answers alike; false for the ones it leaves to its own procedure.
bool ContainerMessage(HWND container, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_NOTIFY:
        if (IsRowBookkeeping(lParam)) {
            result = 0;
            return true;
        }
        result = SendMessageW(GetAncestor(container, GA_ROOT), message, wParam, lParam);
        return true;
    case WM_COMMAND:
        result = SendMessageW(GetAncestor(container, GA_ROOT), message, wParam, lParam);
        return true;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        result = ControlColour(reinterpret_cast<HDC>(wParam));
        return true;
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(container, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        result = 1;
        return true;
    }
    case WM_NCPAINT:
        if (HasNonClientArea(container)) return false;
        result = 0;
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK TabPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (ContainerMessage(page, message, wParam, lParam, result)) return result;
    return DefWindowProcW(page, message, wParam, lParam);
}

LRESULT CALLBACK GroupBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);

// In front of the boxes' own procedure. comctl32's subclassing keeps its chain in a window
// property, a round trip to the server under Wine on every message a box gets. A skin that takes
// a box over later chains to this one.
FrontProcedures gGroupBoxes(GroupBoxProc);

LRESULT CALLBACK GroupBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (ContainerMessage(box, message, wParam, lParam, result)) return result;
    return gGroupBoxes.CallBehind(box, message, wParam, lParam);
}

}  // namespace

void RegisterTabPageClass() {
    static const ATOM atom = RegisterWindowClass({.name = kTabPageClass, .procedure = TabPageProc});
    (void)atom;
}

void MakeGroupBoxContainer(HWND groupBox) { gGroupBoxes.PlaceInFront(groupBox); }

}  // namespace lumbra
