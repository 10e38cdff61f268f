#pragma once
// How the skin's procedures take a window over and hand messages on: the procedure the skin
// replaced is kept in the window's "Hw_hProc".
#include "skin/control_array.h"

#include <windows.h>

namespace lumbra {

// The message handled by the replaced procedure (DefWindowProcW when there is none). After
// WM_NCDESTROY, the window's last message, the engine's copy of its properties goes too: its
// handle may come back as another window's.
LRESULT CallReplaced(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// WM_NCDESTROY handed on as CallReplaced does, leaving the properties readable for a caller that
// tears its records down afterwards and then calls ForgetEngineProperties.
LRESULT CallReplacedBeforeTearDown(HWND window, WPARAM wParam, LPARAM lParam);

// The procedure beneath the skin's: the replaced one, or window's own when it is not skinned.
// Messages the skin only hands on (filling a list with rows) can go there directly: each one
// through the skin costs its look-ups.
WNDPROC ProcedureBelowSkin(HWND window);

// A question a painter asks its own registered control (a rectangle, a state, a text): sent
// straight to the procedure beneath the skin's, which looks nothing up, when element is the
// window's; else as a plain message.
inline LRESULT AskBelowSkin(HWND window, const ControlElement* element, UINT message, WPARAM wParam = 0,
                            LPARAM lParam = 0) {
    if (element && element->window == window && element->oldWindowProc) {
        return CallWindowProcW(element->oldWindowProc, window, message, wParam, lParam);
    }
    return SendMessageW(window, message, wParam, lParam);
}

// Replaces window's procedure by procedure, keeping the old one in "Hw_hProc"; returns the old one.
WNDPROC ReplaceProcedure(HWND window, WNDPROC procedure);

// ReplaceProcedure for a registered control, keeping the old procedure in element too, and
// numbers the control: "Hw_lbID" its position, "Hw_FuID" its owner record.
void SubclassControl(ControlElement& element, WNDPROC procedure, int number, int skinIndex);

}  // namespace lumbra
