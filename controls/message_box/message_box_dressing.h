#pragma once
// Dressing the platform's message box, handed over by SkinnedMessageBox on the thread that shows
// it: registered with the skin like a window with one close button, its controls skinned, and
// faded in once it first paints.
#include <windows.h>

namespace lumbra {

// Does nothing for a window that is registered already.
void DressMessageBox(HWND box);

}  // namespace lumbra
