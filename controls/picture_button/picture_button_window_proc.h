#pragma once
// The procedure that a picture-button strip's window gets at attach.
#include <windows.h>

namespace lumbra {

LRESULT CALLBACK PictureButtonWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace lumbra
