#pragma once
// The gallery's tab skin: a gradient page with a picture, a text and an animation on it.
#include <windows.h>

namespace lumbra::gallery {

// After the window is skinned.
void DressTabSkin(HWND window);

}  // namespace lumbra::gallery
