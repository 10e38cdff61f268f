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

}  // namespace lumbra
