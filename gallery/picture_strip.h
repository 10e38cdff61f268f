#pragma once
// The gallery's strip of picture buttons: four tiles in selection mode, the first selected, a
// separator after the second.
#include <windows.h>

namespace lumbra::gallery {

// The plain window class that the strip is made of; registered before the controls are made.
inline constexpr wchar_t kPictureStripClass[] = L"LumbraGalleryStrip";
bool RegisterPictureStripClass();

// After the window is skinned.
void DressPictureStrip(HWND window);

}  // namespace lumbra::gallery
