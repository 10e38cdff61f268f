#pragma once
// The look of a dressed message box: rounded, translucent over the theme, a title band with the
// caption in glow text and one close button. The box keeps the platform's frame, so its back
// buffer and everything here use window coordinates and reach the screen through a window DC.
#include "skin/skin_record.h"

#include <windows.h>

namespace lumbra {

inline constexpr int kMessageBoxTitleBand = 25;  // below it the box's controls take the mouse
inline constexpr int kMessageBoxCloseHotAlpha = 240;

// The rounded region and the close button's place for the box's current size.
void LayoutMessageBox(SkinWindowRecord& record);
// The close button in the box's client coordinates, where its tooltip tool lies: above the
// client area, so the tooltip only hears of it from the relayed frame mouse moves.
RECT CloseToolRect(const SkinWindowRecord& record);
// Rebuilds the back buffer; false when no buffer of the box's size can be made.
bool PaintMessageBox(SkinWindowRecord& record);
void CopyMessageBoxToScreen(const SkinWindowRecord& record);

}  // namespace lumbra
