// The procedure of every skinned button. Check boxes and radio buttons paint themselves here. A
// push button is made owner-drawn at registration: its WM_PAINT passes on to the replaced
// procedure, which asks the parent with WM_DRAWITEM; the skinned window's procedure (or a skinned
// container's) hands that to DrawButtonItem (button_repaint.cpp) through the engine's owner-draw
// dispatch.
#include "controls/button/button_window_proc.h"

#include "controls/button/button_entry.h"
#include "controls/common/paint_layers.h"
#include "controls/button/button_painters.h"
#include "controls/button/button_repaint.h"
#include "controls/common/hover_tracking.h"
#include "skin/replaced_procedure.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

namespace lumbra {
namespace {

bool DrawsItself(const ButtonEntry& entry) { return entry.kind == kRadioButton || entry.kind == kCheckBox; }

// Check boxes and radio buttons get no owner-draw state from the platform: a disabled one must
// still look disabled.
unsigned OwnState(HWND window, unsigned state) { return IsWindowEnabled(window) ? state : state | kStateDisabled; }

// The look of a check box or radio button, also right after the replaced procedure has drawn its
// own. The element is looked up again: the replaced procedure may have run code that tore the
// owner window down.
void PaintOwnLook(HWND window, unsigned radioState) {
    const ButtonEntry* entry = ButtonOf(window);
    if (entry && entry->kind == kRadioButton) PaintRadioButton(window, OwnState(window, radioState));
    if (entry && entry->kind == kCheckBox) PaintCheckBox(window, OwnState(window, 0));
}

void OnMouseMove(HWND window) {
    SkinWindowRecord* record = NoteMouseOver(window);
    if (!record || HotLookShows(*record, HoverKind::kButton)) return;
    PaintButtonNow(window, OwnState(window, 0), true);
    NoteHotLookShown(*record, HoverKind::kButton);
}

void OnMouseLeave(HWND window, const ButtonEntry& entry) {
    NoteMouseLeft(window);
    PaintButtonNow(window, OwnState(window, entry.focused ? kStateFocused : 0), false);
}

LRESULT OnLeftButtonDown(HWND window, ButtonEntry& entry, WPARAM wParam, LPARAM lParam) {
    entry.pressed = true;
    if (!DrawsItself(entry)) return CallReplaced(window, WM_LBUTTONDOWN, wParam, lParam);
    CallReplaced(window, WM_LBUTTONDOWN, wParam, lParam);
    PaintOwnLook(window, kStatePressed);
    return DefWindowProcW(window, WM_LBUTTONDOWN, wParam, lParam);
}

LRESULT OnLeftButtonUp(HWND window, ButtonEntry& entry, WPARAM wParam, LPARAM lParam) {
    entry.pressed = false;
    // The next mouse move shows the hot look again.
    NoteMouseLeft(window);
    return CallReplaced(window, WM_LBUTTONUP, wParam, lParam);
}

LRESULT OnEraseBackground(HWND window, WPARAM wParam) {
    const auto dc = reinterpret_cast<HDC>(wParam);
    SetBkMode(dc, TRANSPARENT);
    return static_cast<LRESULT>(
        SetTextColor(dc, static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(EngineProperty(window, kPropTextColour)))));
}

// A push button's look comes from its parent's WM_DRAWITEM (see the top of this file).
LRESULT OnPaint(HWND window, const ButtonEntry& entry, WPARAM wParam, LPARAM lParam) {
    if (!DrawsItself(entry)) return CallReplaced(window, WM_PAINT, wParam, lParam);
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    PaintOwnLook(window, 0);
    EndPaint(window, &paint);
    // Validated by EndPaint: the default procedure would only begin and end an empty paint.
    return 0;
}

LRESULT OnFocusChange(HWND window, ButtonEntry& entry, UINT message, WPARAM wParam, LPARAM lParam) {
    entry.focused = message == WM_SETFOCUS;
    const bool drawsItself = DrawsItself(entry);
    const LRESULT result = CallReplaced(window, message, wParam, lParam);
    if (drawsItself) PaintOwnLook(window, 0);
    return result;
}

LRESULT OnSetText(HWND window, ButtonEntry& entry, LPARAM lParam) {
    const auto text = reinterpret_cast<const wchar_t*>(lParam);
    entry.caption = text ? text : L"";
    const bool drawsItself = DrawsItself(entry);
    const LRESULT result = CallReplaced(window, WM_SETTEXT, 0, lParam);
    if (drawsItself) PaintOwnLook(window, 0);
    return result;
}

// BM_SETCHECK, and the space bar, which the replaced procedure answers by drawing its own look.
LRESULT OnCheckChange(HWND window, const ButtonEntry& entry, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!DrawsItself(entry) || (message == WM_KEYDOWN && wParam != VK_SPACE)) {
        return CallReplaced(window, message, wParam, lParam);
    }
    CallReplaced(window, message, wParam, lParam);
    PaintOwnLook(window, kStatePressed);
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK ButtonWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ButtonEntry* entry = ButtonOf(window);
    if (!entry) return CallReplaced(window, message, wParam, lParam);
    entry->tooltip.Relay(message, wParam, lParam);
    switch (message) {
    case WM_MOUSEMOVE:
        OnMouseMove(window);
        break;
    case WM_MOUSELEAVE:
        OnMouseLeave(window, *entry);
        break;
    case WM_MOVE:
        InvalidateRect(window, nullptr, TRUE);
        break;
    case WM_LBUTTONDOWN:
        return OnLeftButtonDown(window, *entry, wParam, lParam);
    case WM_LBUTTONUP:
        return OnLeftButtonUp(window, *entry, wParam, lParam);
    case WM_LBUTTONDBLCLK:
        // The second press of a double-click is no click of its own.
        return 0;
    case WM_ERASEBKGND:
        return OnEraseBackground(window, wParam);
    case WM_NCPAINT:
        return 1;
    case WM_PAINT:
        return OnPaint(window, *entry, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        return OnFocusChange(window, *entry, message, wParam, lParam);
    case WM_SETTEXT:
        return OnSetText(window, *entry, lParam);
    case WM_ENABLE: {
        const LRESULT result = CallReplaced(window, message, wParam, lParam);
        InvalidateRect(window, nullptr, FALSE);
        return result;
    }
    case BM_SETCHECK:
    case WM_KEYDOWN:
        return OnCheckChange(window, *entry, message, wParam, lParam);
    case BM_SETSTATE:
        // Released only when the mouse button comes up: the pushed look stays while it is held.
        if (wParam == 0 && entry->pressed) return 0;
        break;
    }
    return CallReplaced(window, message, wParam, lParam);
}

}  // namespace lumbra
