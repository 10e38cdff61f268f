#pragma once
// A window's DC over its whole window rectangle (GetWindowDC), for painting the non-client ring;
// released with its owner.
#include <windows.h>

namespace lumbra {

class WholeWindowDC {
public:
    explicit WholeWindowDC(HWND window) : window_(window), dc_(GetWindowDC(window)) {}
    ~WholeWindowDC() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    WholeWindowDC(const WholeWindowDC&) = delete;
    WholeWindowDC& operator=(const WholeWindowDC&) = delete;
    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

}  // namespace lumbra
