#pragma once
// Hands the direct children of a window being skinned to the control skins, class by class in
// a fixed order, so that arrays and numbers come out the same every time.
#include <windows.h>

namespace lumbra {

void RegisterChildControls(int skinIndex, HWND window);

}  // namespace lumbra
