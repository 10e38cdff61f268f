#pragma once
// The icons of toolbar buttons: owned while a button is painted, and their grey look for
// disabled and indeterminate buttons.
#include <windows.h>

#include <utility>

namespace lumbra {

class ScopedIcon {
public:
    explicit ScopedIcon(HICON icon) : icon_(icon) {}
    ~ScopedIcon() {
        if (icon_) DestroyIcon(icon_);
    }
    ScopedIcon(const ScopedIcon&) = delete;
    ScopedIcon& operator=(const ScopedIcon&) = delete;
    HICON Get() const { return icon_; }

private:
    HICON icon_;
};

// One pixel of the grey look, as COLORREFs: black, and pixels that were grey already, become
// black (transparent); others their brightness, with red raised by 20 for an indeterminate
// button (state has TBSTATE_INDETERMINATE).
COLORREF GreyPixel(COLORREF colour, BYTE state);

// The icon, of size (its image list's), at (x, y) of target in its grey look: black stays
// transparent. The size is given: asking an icon its size copies both its bitmaps.
void DrawGreyIcon(HDC target, int x, int y, HICON icon, SIZE size, BYTE state);

}  // namespace lumbra
