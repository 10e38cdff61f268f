#pragma once
// Registering trackbars, progress bars and up-down controls among the children of a skinned
// window or a container.
#include <windows.h>

namespace lumbra {

// One control of the class: appended to its array of record skinIndex and subclassed. A control
// registered already stays as it is (subclassing it twice would make the skin's procedure its own
// replaced procedure).
void RegisterTrackbar(int skinIndex, HWND control);
void RegisterProgressBar(int skinIndex, HWND control);
void RegisterUpDown(int skinIndex, HWND control);

}  // namespace lumbra
