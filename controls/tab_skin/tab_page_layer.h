#pragma once
// The page of a tab skin kept as premultiplied pixels over a transparent ground: its gradient,
// stretched picture, items and outline cost Wine's drawing library tens of milliseconds, while
// what lies behind the control changes with every move. The page is laid over a fresh
// background with one alpha blend. Its ground (header strip, gradient, picture, grooves) is
// kept apart from its items and outline, so that a changed item does not paint the ground again.
#include "controls/tab_skin/tab_skin_record.h"

#include <windows.h>

namespace lumbra {

// Paints what changed of the page layer since it was last prepared at size. False when no
// layer can be made.
bool PreparePageLayer(TabSkinRecord& record, SIZE size);
// Blends the prepared layer over what lies in dc.
void LayPageOver(const TabSkinRecord& record, HDC dc);

}  // namespace lumbra
