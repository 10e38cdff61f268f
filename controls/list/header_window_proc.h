#pragma once
// The subclassed window procedure of every registered column header.
#include <windows.h>

namespace lumbra {

LRESULT CALLBACK HeaderWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace lumbra
