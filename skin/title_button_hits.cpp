// Which title button, status cell or band a client point falls on.
#include "skin/skin_table.h"
#include "skin/skinned_window_proc.h"

namespace lumbra {
namespace {

// Edges do not count: a point on a button's border hits nothing.
bool StrictlyInside(const RectF& rect, int x, int y) {
    return rect.X < x && x < rect.X + rect.Width && rect.Y < y && y < rect.Y + rect.Height;
}

// The RECT holds x, y, width and height, as the status cells store them.
bool StrictlyInside(const RECT& rect, int x, int y) {  // x, y, width, height
    return rect.left < x && x < rect.left + rect.right && rect.top < y && y < rect.top + rect.bottom;
}

}  // namespace

bool HitTitleButtonBand(int skinIndex, POINT point) {
    const SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record) return false;
    // The band reaches 2 pixels left of the first button, and its edges count, unlike the buttons'
    // own.
    return record->buttonsLeft - 2 <= point.x && point.x <= record->buttonsLeft + record->buttonsWidth &&
           0 <= point.y && point.y <= record->buttonsHeight;
}

int HitTitleButton(int skinIndex, int x, int y) {
    const SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    // A quick reject by the button row before the per-button test. Points right of the row still
    // fall through to the rects.
    if (!record || x < record->buttonsLeft || y < record->buttonsTop ||
        y > record->buttonsTop + record->buttonsHeight) {
        return 0;
    }
    const auto& buttons = record->titleButtons;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Button numbers are 1-based, and the first rect that holds the point wins. 0 means none.
        if (StrictlyInside(buttons[i].rect, x, y)) return static_cast<int>(i + 1);
    }
    return 0;
}

int HitStatusCell(int skinIndex, int x, int y) {
    const SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    // A window whose status strip is less than one pixel high has no cells to hit.
    if (!record || record->statusHeight < 1) return 0;
    const RECT& strip = record->statusRect;
    if (x < strip.left || x > strip.left + strip.right || y < strip.top || y > strip.top + strip.bottom) return 0;
    const auto& cells = record->statusCellRects;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Also 1-based, so the number must be lowered by one before PaintStatusCell takes it.
        if (StrictlyInside(cells[i], x, y)) return static_cast<int>(i + 1);
    }
    return 0;
}

int FindMaximizeButton(int skinIndex) {
    const SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record) return 0;
    const auto& buttons = record->titleButtons;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The first maximize button in the row, as a 1-based number, or 0 when there is none.
        if (buttons[i].kind == kMaximizeButton) return static_cast<int>(i + 1);
    }
    return 0;
}

}  // namespace lumbra
