#pragma once
// The procedure of a registered container: it answers for the skinned controls inside it as the
// skinned window does for its own, and paints itself when it fills its children.
#include <windows.h>

namespace lumbra {

LRESULT CALLBACK ContainerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace lumbra
