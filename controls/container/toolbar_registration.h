#pragma once
// Registering a skinned window's toolbars: each is repainted button by button over the skinned
// background; one that holds child windows is also a container of them.
#include <windows.h>

namespace lumbra {

// Appends toolbar to record skinIndex's toolbars and subclasses it, unless it is registered
// already. Its image list is expected in "Kj_wtjb".
void RegisterToolbar(int skinIndex, HWND toolbar);

}  // namespace lumbra
