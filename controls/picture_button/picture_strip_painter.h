#pragma once
// Painting a picture-button strip: the whole strip into its back buffer over a fresh copy of
// its background, or one item over the kept background; the screen gets one copy either way.
#include "controls/picture_button/picture_button_record.h"
#include "controls/picture_button/picture_item_painter.h"

#include <windows.h>

namespace lumbra {

// Rebuilds the background and paints every item in its normal look. False when there is no
// buffer to paint into (an empty client area).
bool PaintWholeStrip(PictureButtonRecord& record);
// Copies rect of the painted strip to dc.
void PresentStrip(const PictureButtonRecord& record, HDC dc, const RECT& rect);
// Paints item in look over its background and shows it at once.
void RepaintItemNow(PictureButtonRecord& record, int item, const ItemLook& look);

}  // namespace lumbra
