#pragma once
// The DC through which a skinned window's back buffer reaches the screen: clipped so that the
// visible, non-transparent direct children keep what they painted themselves.
#include <windows.h>

namespace lumbra {

// dc, or the window's own DC when dc is null, with those children's rectangles excluded from
// its clip. Release the window's own DC with ReleaseDC. With wholeWindow the DC covers the
// window's rectangle, frame included (a message box keeps the platform's frame and the skin
// paints over it); a given dc must then be a window DC too.
HDC GetFrameDC(HWND window, HDC dc, bool wholeWindow = false);

// GetFrameDC for the life of the object: the window's own DC is released, a given DC gets its
// clip back.
class FrameDC {
public:
    FrameDC(HWND window, HDC dc, bool wholeWindow = false);
    ~FrameDC();
    FrameDC(const FrameDC&) = delete;
    FrameDC& operator=(const FrameDC&) = delete;
    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC given_;
    int saved_ = 0;
    HDC dc_ = nullptr;
};

}  // namespace lumbra
