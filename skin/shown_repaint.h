#pragma once
// Repaints asked for only where they can show. A window is painted whole when it comes on the
// screen, so invalidating one that is not shown yet does nothing but, under Wine, cost a round
// trip to the server: dressing a window before it is shown asked for one per control.
#include <windows.h>

namespace lumbra {

inline void InvalidateIfShown(HWND window, const RECT* area = nullptr) {
    if (IsWindowVisible(window)) InvalidateRect(window, area, FALSE);
}

}  // namespace lumbra
