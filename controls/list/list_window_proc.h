#pragma once
// The subclassed window procedure of every registered list control.
#include <windows.h>

namespace lumbra {

LRESULT CALLBACK ListWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace lumbra
