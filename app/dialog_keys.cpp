#include "app/dialog_keys.h"

#include <algorithm>
#include <vector>

namespace lumbra {
namespace {

bool TakesFocus(HWND window) {
    const auto style = GetWindowLongPtrW(window, GWL_STYLE);
    return (style & WS_TABSTOP) && IsWindowVisible(window) && IsWindowEnabled(window);
}

bool HoldsControls(HWND window) {
    return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) && IsWindowVisible(window) &&
           IsWindowEnabled(window);
}

void CollectTabStops(HWND parent, std::vector<HWND>& stops) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (TakesFocus(child)) stops.push_back(child);
        if (HoldsControls(child)) CollectTabStops(child, stops);
    }
}

bool IsShiftDown() { return GetKeyState(VK_SHIFT) < 0; }
bool IsControlOrAltDown() { return GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0; }

// The tab stop that holds the focus: the focus may sit in a part of it (a combo box's edit).
// A stop that holds others (the tab control its pages) comes before them, so the last one that
// holds the focus is the nearest.
HWND StopHolding(const std::vector<HWND>& stops, HWND focus) {
    HWND holder = nullptr;
    for (HWND stop : stops) {
        if (stop == focus) return stop;
        if (IsChild(stop, focus)) holder = stop;
    }
    return holder;
}

std::vector<HWND> TabStopsOf(HWND window) {
    std::vector<HWND> stops;
    CollectTabStops(window, stops);
    return stops;
}

bool MoveFocus(HWND root, HWND focus, bool backwards) {
    const std::vector<HWND> stops = TabStopsOf(root);
    if (stops.empty()) return false;
    const auto at = std::find(stops.begin(), stops.end(), StopHolding(stops, focus));
    HWND next;
    if (at == stops.end()) {
        next = backwards ? stops.back() : stops.front();
    } else if (backwards) {
        next = at == stops.begin() ? stops.back() : *(at - 1);
    } else {
        next = at + 1 == stops.end() ? stops.front() : *(at + 1);
    }
    SetFocus(next);
    return true;
}

// The skin draws push buttons as owner-drawn ones, which the platform reports as plain buttons.
bool IsPushButton(HWND window) {
    if (!(SendMessageW(window, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)) return false;
    switch (GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
    case BS_OWNERDRAW:
        return true;
    default:
        return false;
    }
}

// A click as the button itself reports one to its parent.
void PressButton(HWND button) {
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

bool WantsKey(HWND focus, const MSG& message) {
    return (SendMessageW(focus, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message)) &
            (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0;
}

}  // namespace

bool HandleDialogKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || !message.hwnd || IsControlOrAltDown()) return false;
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    HWND focus = GetFocus();
    if (!root || (focus && focus != root && !IsChild(root, focus))) return false;
    switch (message.wParam) {
    case VK_TAB:
        if (focus && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_WANTTAB)) return false;
        return MoveFocus(root, focus, IsShiftDown());
    case VK_RETURN:
        if (!focus || !IsPushButton(focus)) return false;
        PressButton(focus);
        return true;
    case VK_ESCAPE:
        if (focus && WantsKey(focus, message)) return false;
        SendMessageW(root, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    default:
        return false;
    }
}

}  // namespace lumbra
