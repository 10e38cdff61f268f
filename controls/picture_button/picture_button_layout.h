#pragma once
// Where a strip's items lie: cells of one size from the origin, 5 pixels apart, in a row or
// a column.
#include "controls/picture_button/picture_button_record.h"

namespace lumbra {

void LayOutItems(PictureButtonRecord& record);
// The 1-based item whose cell holds the client point, 0 for none.
int ItemAt(const PictureButtonRecord& record, POINT point);
// Whether the point lies on the secondary area at the right end of item's cell.
bool OnSecondaryArea(const PictureButtonRecord& record, int item, POINT point);
// The item's cell with the 3 pixels below it that its shadow reaches, in whole pixels.
RECT ItemPaintRect(const PictureButtonRecord& record, int item);

}  // namespace lumbra
