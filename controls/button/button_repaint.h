#pragma once
// Painting a registered button outside the platform's paint cycle, and the two ways the engine
// asks for a button's look: owner drawing and the refresh after a notification.
#include <windows.h>

namespace lumbra {

// Paints the button now into its own DC, in the look of its kind; hot adds the hot bit.
void PaintButtonNow(HWND window, unsigned state, bool hot);
// WM_DRAWITEM of element buttonIndex of record skinIndex: push buttons of both looks.
void DrawButtonItem(int skinIndex, int buttonIndex, const DRAWITEMSTRUCT& item);
// After a notification from a check box or radio button, which the replaced procedure has
// drawn in its own look: paint it again.
void RefreshButtonAfterCommand(HWND control, WORD notification);

}  // namespace lumbra
