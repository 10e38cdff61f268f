#pragma once
// When a trackbar or progress bar answers WM_NCPAINT with a paint of its own. Their painters cover
// the whole window, frame included, so a client paint covers the frame too.
#include <windows.h>

namespace lumbra {

// True when the window has a frame and no client paint is on its way.
inline bool FrameNeedsItsOwnPaint(HWND window) {
    RECT outer{}, client{};
    if (!GetWindowRect(window, &outer) || !GetClientRect(window, &client)) return true;
    const bool framed = outer.right - outer.left != client.right || outer.bottom - outer.top != client.bottom;
    return framed && !GetUpdateRect(window, nullptr, FALSE);
}

}  // namespace lumbra
