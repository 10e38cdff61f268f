#pragma once
// The gallery's controls as a table: class, text, style and place of each, and what puts it
// into the state it shows.
#include <windows.h>

#include <span>

namespace lumbra::gallery {

// The window is not resizable and fits a 1024 x 768 screen.
inline constexpr int kWindowWidth = 960;
inline constexpr int kWindowHeight = 768;
inline constexpr int kTitleHeight = 30;
inline constexpr int kStatusHeight = 25;

struct GalleryControl {
    int id;
    const wchar_t* className;
    const wchar_t* text;
    DWORD style;       // besides WS_CHILD, WS_VISIBLE and WS_CLIPSIBLINGS
    int x, y, width, height;
    void (*prepare)(HWND control) = nullptr;  // fills the control and sets its state
    DWORD exStyle = 0;
};

// Group boxes come last: created last, they lie below the controls they frame.
std::span<const GalleryControl> GalleryControls();

}  // namespace lumbra::gallery
