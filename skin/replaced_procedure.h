#pragma once
// How the skin's procedures take a window over and hand messages on: the procedure the skin
// replaced is kept in the window's "Hw_hProc".
#include "skin/control_array.h"

#include <windows.h>

namespace lumbra {

// The message handled by the replaced procedure (DefWindowProcW when there is none).
LRESULT CallReplaced(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Replaces window's procedure by procedure, keeping the old one in "Hw_hProc"; returns the old one.
WNDPROC ReplaceProcedure(HWND window, WNDPROC procedure);

// ReplaceProcedure for a registered control, keeping the old procedure in element too, and
// numbers the control: "Hw_lbID" its position, "Hw_FuID" its owner record.
void SubclassControl(ControlElement& element, WNDPROC procedure, int number, int skinIndex);

}  // namespace lumbra
