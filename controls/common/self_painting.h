#pragma once
// Messages of a control whose skin paints all of it: the platform's own painting never shows.
#include <windows.h>

namespace lumbra {

// WM_ERASEBKGND: nothing is erased, the next paint covers everything.
inline LRESULT EraseNothing(WPARAM dc) {
    SetBkMode(reinterpret_cast<HDC>(dc), TRANSPARENT);
    return 1;
}

// WM_PAINT: paint() draws the control while its update region is validated; the replaced
// procedure never sees the message.
template <typename Paint>
LRESULT PaintInstead(HWND window, Paint paint) {
    PAINTSTRUCT ps;
    BeginPaint(window, &ps);
    paint();
    EndPaint(window, &ps);
    return 0;
}

}  // namespace lumbra
