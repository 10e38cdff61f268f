#pragma once
// A window's outer size, frame included.
#include <windows.h>

namespace lumbra {

inline SIZE WindowSizeOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace lumbra
