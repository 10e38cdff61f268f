#pragma once
// The procedure of a registered toolbar: it paints every button itself over the skinned
// background.
#include <windows.h>

namespace lumbra {

LRESULT CALLBACK ToolbarWindowProc(HWND toolbar, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace lumbra
