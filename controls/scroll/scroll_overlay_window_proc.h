#pragma once
// The window procedure of a simulated scroll bar, one variant per side: it paints the bar and
// leaves everything else to the static control it replaced, which lets the pointer through to
// the native bar underneath.
#include "controls/scroll/scroll_overlay.h"

#include <windows.h>

namespace lumbra {

template <ScrollBarSide side>
LRESULT CALLBACK ScrollOverlayWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace lumbra
