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

// 0 × 0 for no icon.
SIZE IconSize(HICON icon);

// One pixel of the grey look, as COLORREFs: black, and pixels that were grey already, become
// black (transparent); others their brightness, with red raised by 20 for an indeterminate
// button (state has TBSTATE_INDETERMINATE).
COLORREF GreyPixel(COLORREF colour, BYTE state);

// The icon at (x, y) of target in its grey look: black stays transparent.
void DrawGreyIcon(HDC target, int x, int y, HICON icon, BYTE state);

}  // namespace lumbra
