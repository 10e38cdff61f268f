#pragma once
// Where a framed control's client area lies inside its window rectangle, and the layered
// background (the snapshot behind it under the translucent white layer) that its client shows.
#include <windows.h>

namespace lumbra {

// The client rectangle in window coordinates, taken as centred in the window beside native
// scroll bars 17 pixels thick.
RECT ClientRectInWindow(HWND window);
// True when that rectangle is where the platform has the client area, so that a painter covering
// the window outside it covers the whole non-client area.
bool RingIsExact(HWND window);

// A background snapshot of that rectangle with the white layer over all of it; released with
// ReleaseBackgroundSnapshot. Null when the control has no skinned background.
HDC TakeOverlaidSnapshot(HWND window);

// The same layered background, copied to dc at (0, 0) when intoGivenDc, else to the window's
// own window DC at the client rectangle's position.
void PaintOverlaidBackground(HWND window, HDC dc, bool intoGivenDc);

}  // namespace lumbra
