#pragma once
// A window's outer size (frame included), its client rectangle and its client size.
#include <windows.h>

namespace lumbra {

inline SIZE WindowSizeOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

inline RECT ClientRectOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

inline SIZE ClientSizeOf(HWND window) {
    const RECT client = ClientRectOf(window);
    return SIZE{client.right, client.bottom};
}

// Whether anything lies outside the client area (a border, an edge, a scroll bar). Without, a
// WM_NCPAINT has nothing to paint, though the default procedure still takes a DC for it: under
// Wine a fresh visible region and several round trips to the server per window.
inline bool HasNonClientArea(HWND window) {
    const SIZE outer = WindowSizeOf(window), inner = ClientSizeOf(window);
    return outer.cx != inner.cx || outer.cy != inner.cy;
}

}  // namespace lumbra
