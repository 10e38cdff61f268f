#pragma once
// The looks of a window's title buttons as they were painted, kept so that a hover step or a
// frame paint which shows a look again is one copy instead of a dozen gradient fills and a
// decoded glyph. A kept look is only good while the ground under it stays: painting a new
// ground forgets them all.
#include "skin/buffer_surface.h"

#include <windows.h>

#include <array>

namespace lumbra {

class TitleButtonLooks {
public:
    // The look of a hover alpha (multiples of 30 up to 240) or of the pressed button; -1 for a
    // look that is not kept.
    static int LookOf(bool pressed, int hoverAlpha);

    // Copies the kept look of button (1-based) into back over area, which it was kept for;
    // false when there is none. accent and maximized are what the look was painted with.
    bool Restore(HDC back, int button, int look, const RECT& area, COLORREF accent, bool maximized) const;
    // Keeps what back shows over area as that look of button.
    void Keep(HDC back, int button, int look, const RECT& area, COLORREF accent, bool maximized);
    void Forget();

private:
    static constexpr int kButtons = 5, kLooks = 10, kCellWidth = 40, kCellHeight = 19;
    POINT CellOf(int button, int look) const { return {(button - 1) * kCellWidth, look * kCellHeight}; }

    BufferSurface surface_;
    std::array<std::array<RECT, kLooks>, kButtons> kept_{};  // empty: not kept
    COLORREF accent_ = 0;
    bool maximized_ = false;
};

}  // namespace lumbra
