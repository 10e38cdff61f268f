#pragma once
// The gallery's one window: a skinned frame around one control of every class the skin paints.
// Closing it ends the message loop.
#include "draw/gdi_handles.h"

#include <windows.h>

namespace lumbra {
template <typename Window>
class WindowThunk;
}

namespace lumbra::gallery {

class GalleryWindow {
public:
    GalleryWindow() = default;
    // Destroys the window if it is still open.
    ~GalleryWindow();
    GalleryWindow(const GalleryWindow&) = delete;
    GalleryWindow& operator=(const GalleryWindow&) = delete;

    // Creates, skins and shows the window with its controls; false when it could not be made.
    bool Open();
    HWND Window() const { return window_; }

private:
    friend class lumbra::WindowThunk<GalleryWindow>;

    void OnNcCreate(HWND window) { window_ = window; }
    void OnNcDestroy() { window_ = nullptr; }
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnCreate();
    void OnCommand(int id, WORD code);

    HWND window_ = nullptr;
    ScopedFont font_;
};

}  // namespace lumbra::gallery
