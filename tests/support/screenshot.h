#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace lumbra::test {

// What the screen shows inside a window's rectangle (the whole screen for a null window).
struct ScreenCapture {
    RECT area{};                   // on the screen
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, row by row from the top

    int Width() const { return area.right - area.left; }
    int Height() const { return area.bottom - area.top; }
    bool Empty() const { return pixels.empty(); }
    // The pixel at a point of the screen, which must lie inside the area.
    uint32_t AtScreen(POINT point) const {
        return pixels[static_cast<size_t>(point.y - area.top) * static_cast<size_t>(Width()) +
                      static_cast<size_t>(point.x - area.left)];
    }
    // The pixels of a part of the area given in screen coordinates, row by row.
    std::vector<uint32_t> Part(const RECT& screenPart) const;
};

// Empty when the window is gone or the screen cannot be read.
ScreenCapture CaptureScreen(HWND window);
// Captures until two captures in a row agree, so that what another process painted has reached
// the screen; the last capture when the screen keeps changing for timeoutMs.
ScreenCapture SettledCapture(HWND window, DWORD timeoutMs = 3000);

// Saves a capture as <screenshot folder>/<name>.png and returns the file's path, empty on
// failure. The folder comes from LUMBRA_SCREENSHOTS, which CTest sets.
std::wstring SaveScreenshot(const ScreenCapture& capture, const std::wstring& name);
// Captures the window's rectangle and saves it.
std::wstring SaveScreenshot(HWND window, const std::wstring& name);

}  // namespace lumbra::test
