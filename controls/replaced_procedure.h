#pragma once
// Handing a message on to the procedure that a control skin replaced.
#include <windows.h>

namespace lumbra {

// The procedure kept in the control's "Hw_hProc"; DefWindowProcW when it has none.
LRESULT CallReplacedProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace lumbra
