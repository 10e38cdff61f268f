#pragma once
// The procedure of a skinned combo box: the skin paints all of it but the holes where its
// children show, and in translucent-control mode hands its edit child the skinned background.
#include <windows.h>

namespace lumbra {

LRESULT CALLBACK ComboWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace lumbra
