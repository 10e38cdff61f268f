#pragma once
// The subclassed window procedures of registered trackbars, progress bars and up-down controls.
#include <windows.h>

namespace lumbra {

LRESULT CALLBACK TrackbarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ProgressWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK UpDownWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace lumbra
