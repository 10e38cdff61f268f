#pragma once
// Pixels drawn over a key colour laid onto another picture: what a transparent blit does, done on
// the pixels. The system's keyed blit builds a mask bitmap and takes four blits for it, a fifth of
// a tree's whole repaint and most of a disabled toolbar button's.
#include <windows.h>

namespace lumbra {

// Copies every pixel of source's (0, 0, width, height) whose colour is not key onto target at
// (x, y); what would fall outside target is left out. Both DCs hold top-down 32-bit DIB sections;
// false (nothing copied) otherwise.
bool CopyAllButKey(HDC target, int x, int y, HDC source, int width, int height, COLORREF key);

}  // namespace lumbra
