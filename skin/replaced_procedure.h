#pragma once
// How the skin's procedures take a window over and hand messages on: the procedure the skin
// replaced is kept in the window's "Hw_hProc".
#include "skin/control_array.h"

#include <windows.h>

namespace lumbra {

// The message handled by the replaced procedure (DefWindowProcW when there is none).
LRESULT CallReplaced(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The procedure beneath the skin's: the replaced one, or window's own when it is not skinned.
// Messages the skin only hands on (filling a list with rows) can go there directly: each one
// through the skin costs its look-ups, which under Wine are round trips to the server.
WNDPROC ProcedureBelowSkin(HWND window);

// Replaces window's procedure by procedure, keeping the old one in "Hw_hProc"; returns the old one.
WNDPROC ReplaceProcedure(HWND window, WNDPROC procedure);

// ReplaceProcedure for a registered control, keeping the old procedure in element too, and
// numbers the control: "Hw_lbID" its position, "Hw_FuID" its owner record.
void SubclassControl(ControlElement& element, WNDPROC procedure, int number, int skinIndex);

}  // namespace lumbra
