#pragma once
// How the list skin's procedures take a control over and hand messages on: the procedure the
// skin replaced is kept in the control's "Hw_hProc".
#include "skin/control_array.h"

#include <windows.h>

namespace lumbra {

// The message handled by the replaced procedure (DefWindowProcW when there is none).
LRESULT CallReplaced(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Replaces element.window's procedure by procedure, keeping the old one in element and
// "Hw_hProc", and numbers the control: "Hw_lbID" its position, "Hw_FuID" its owner record.
void SubclassControl(ControlElement& element, WNDPROC procedure, int number, int skinIndex);

}  // namespace lumbra
