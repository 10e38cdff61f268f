#pragma once
// Building a tab skin's back buffer and bringing it to the screen.
#include "controls/tab_skin/tab_skin_record.h"

#include <windows.h>

namespace lumbra {

// Rebuilds the back buffer over the background behind the control and hands the animations
// their new background. False when the control has no area or no buffer can be made.
bool BuildTabSkinBuffer(TabSkinRecord& record);
// Copies the back buffer with the animations' current frames to target (the control's own DC
// when null), in one copy, keeping the visible children clear.
void PresentTabSkin(TabSkinRecord& record, HDC target);
// Both: the full paint.
void FullPaintTabSkin(TabSkinRecord& record, HDC target);

}  // namespace lumbra
