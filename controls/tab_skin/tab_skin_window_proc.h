#pragma once
// The window procedure that a tab skin puts in front of its control's own.
#include <windows.h>

namespace lumbra {

LRESULT CALLBACK TabSkinWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Puts the control's previous procedure back, stops its animations and removes its record.
void DetachTabSkin(HWND window);

}  // namespace lumbra
