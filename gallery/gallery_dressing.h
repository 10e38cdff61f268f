#pragma once
// The gallery wears Lumbra's own theme, so that it shows the controls as the program would.
#include <windows.h>

namespace lumbra::gallery {

// After the window's controls exist.
void DressGallery(HWND window);

}  // namespace lumbra::gallery
