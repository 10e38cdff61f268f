#pragma once
// The look of a registered toolbar: every button over the skinned background, in one copy.
#include <windows.h>

namespace lumbra {

// Composes all buttons and copies them to the toolbar's frame DC.
void PaintToolbar(HWND toolbar);

}  // namespace lumbra
