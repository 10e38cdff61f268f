#pragma once
// The procedure of a dressed message box: paints the box, answers its frame's mouse messages
// with its own caption band and close button, fades it in and tears it down.
#include <windows.h>

namespace lumbra {

LRESULT CALLBACK MessageBoxWindowProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace lumbra
