#pragma once
// The page of a tab skin kept as premultiplied pixels over a transparent ground: its gradient,
// stretched picture, items and outline cost Wine's drawing library tens of milliseconds, while
// what lies behind the control changes with every move. The page is painted again only when a
// setting or the size changes, and laid over a fresh background with one alpha blend.
#include "controls/tab_skin/tab_skin_record.h"

#include <windows.h>

namespace lumbra {

// Paints the page layer unless it is kept at size already. False when no layer can be made.
bool PreparePageLayer(TabSkinRecord& record, SIZE size);
// Blends the prepared layer over what lies in dc.
void LayPageOver(const TabSkinRecord& record, HDC dc);

}  // namespace lumbra
