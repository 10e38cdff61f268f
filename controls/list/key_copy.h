#pragma once
// Items drawn over a key colour laid onto another picture: what a transparent blit does, done on
// the pixels. The system's keyed blit builds a mask bitmap and takes four blits for it, a fifth of
// a tree's whole repaint.
#include <windows.h>

namespace lumbra {

// Copies every pixel of source whose colour is not key onto target, both at their origin, over
// width × height. Both DCs hold top-down 32-bit DIB sections; false (nothing copied) otherwise.
bool CopyAllButKey(HDC target, HDC source, int width, int height, COLORREF key);

}  // namespace lumbra
