/*
 * Keeps each title button's painted looks in one surface of 5 × 10 cells, each 40 × 19 pixels: a
 * column per button and a row per look. Each cell records the rect it was taken from, and Restore
 * copies it only into that exact rect. Keeping a look painted with another accent colour or
 * maximized state forgets all the others first.
 */
#include "skin/title_button_looks.h"

namespace lumbra {

int TitleButtonLooks::LookOf(bool pressed, int hoverAlpha) {
    if (pressed) return kLooks - 1;
    // 0 gives look 0, 90 gives look 3, 240 gives look 8, while 45 or 255 give -1. Pressed is row
    // 9.
    return hoverAlpha >= 0 && hoverAlpha <= 240 && hoverAlpha % 30 == 0 ? hoverAlpha / 30 : -1;
}

bool TitleButtonLooks::Restore(HDC back, int button, int look, const RECT& area, COLORREF accent,
                               bool maximized) const {
    if (!surface_ || button < 1 || button > kButtons || look < 0 || look >= kLooks) return false;
    if (accent != accent_ || maximized != maximized_) return false;
    const RECT& kept = kept_[static_cast<size_t>(button - 1)][static_cast<size_t>(look)];
    // An empty rect means the cell holds nothing. A different rect means the button has moved or
    // changed size.
    if (IsRectEmpty(&kept) || !EqualRect(&kept, &area)) return false;
    const POINT cell = CellOf(button, look);
    return BitBlt(back, area.left, area.top, area.right - area.left, area.bottom - area.top, surface_.Dc(), cell.x,
                  cell.y, SRCCOPY) != FALSE;
}

void TitleButtonLooks::Keep(HDC back, int button, int look, const RECT& area, COLORREF accent, bool maximized) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    // Areas larger than a cell are not kept.
    if (button < 1 || button > kButtons || look < 0 || look >= kLooks || width > kCellWidth || height > kCellHeight)
        return;
    if (accent != accent_ || maximized != maximized_) {
        Forget();
        accent_ = accent;
        maximized_ = maximized;
    }
    if (!surface_.Resize(kButtons * kCellWidth, kLooks * kCellHeight)) return;
    const POINT cell = CellOf(button, look);
    // The rect is only recorded when the copy worked, so a failed copy never turns into a
    // restorable look.
    if (BitBlt(surface_.Dc(), cell.x, cell.y, width, height, back, area.left, area.top, SRCCOPY)) {
        kept_[static_cast<size_t>(button - 1)][static_cast<size_t>(look)] = area;
    }
}

void TitleButtonLooks::Forget() { kept_ = {}; }

}  // namespace lumbra
