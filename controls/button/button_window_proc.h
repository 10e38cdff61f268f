#pragma once
// The subclassed window procedure of every registered button.
#include <windows.h>

namespace lumbra {

LRESULT CALLBACK ButtonWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace lumbra
