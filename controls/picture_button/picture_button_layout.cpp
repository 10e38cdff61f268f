/*
 * Places the item cells from the record's origin and cell size, and answers hit tests against
 * them. itemRects holds one rectangle per item, in item order. The other functions index it by
 * item number, so LayOutItems must run again after items are added or removed.
 */
#include "controls/picture_button/picture_button_layout.h"

#include <cmath>

namespace lumbra {
namespace {

constexpr int kGap = 5;
constexpr int kShadowBelow = 3;

}  // namespace

void LayOutItems(PictureButtonRecord& record) {
    record.itemRects.clear();
    // Example: in a row from origin 0 with cells 80 wide, the cells start at x 0, 85 and 170.
    int x = record.originX, y = record.originY;
    for (int i = 0; i < record.ItemCount(); ++i) {
        record.itemRects.push_back(RectF(static_cast<float>(x), static_cast<float>(y),
                                         static_cast<float>(record.cellWidth), static_cast<float>(record.cellHeight)));
        if (record.vertical) {
            y += record.cellHeight + kGap;
        } else {
            x += record.cellWidth + kGap;
        }
    }
}

int ItemAt(const PictureButtonRecord& record, POINT point) {
    const auto x = static_cast<float>(point.x), y = static_cast<float>(point.y);
    for (size_t i = 0; i < record.itemRects.size(); ++i) {
        const RectF& cell = record.itemRects[i];
        // Cells are half-open, so a point on a cell's right or bottom edge, or in a gap, hits no
        // item.
        if (x >= cell.X && x < cell.X + cell.Width && y >= cell.Y && y < cell.Y + cell.Height) {
            return static_cast<int>(i + 1);
        }
    }
    return 0;
}

bool OnSecondaryArea(const PictureButtonRecord& record, int item, POINT point) {
    const PictureItem* entry = record.Item(item);
    if (!entry || entry->option16 == 0) return false;
    const RectF& cell = record.itemRects[static_cast<size_t>(item - 1)];
    // The secondary area is the last itemMetric pixels of the cell; for example, a cell at x 85
    // and 80 wide with metric 13 gives x ≥ 152.
    return static_cast<float>(point.x) >= cell.X + cell.Width - static_cast<float>(record.itemMetric);
}

RECT ItemPaintRect(const PictureButtonRecord& record, int item) {
    if (!record.Item(item)) return RECT{};
    const RectF& cell = record.itemRects[static_cast<size_t>(item - 1)];
    // floor and ceil widen a fractional cell to the whole pixels it touches.
    const auto left = static_cast<LONG>(std::floor(cell.X)), top = static_cast<LONG>(std::floor(cell.Y));
    return RECT{left, top, static_cast<LONG>(std::ceil(cell.X + cell.Width)),
                static_cast<LONG>(std::ceil(cell.Y + cell.Height)) + kShadowBelow};
}

}  // namespace lumbra
