#pragma once
// A translucent list paints its whole client again after every scroll, and its native bars lie
// under their overlays: what the control itself draws while it scrolls (the blit of its rows,
// the themed native bar, a window DC and a theme look-up a part) is never seen.
#include <windows.h>

namespace lumbra {

// The scroll message handled by the control's own procedure with its drawing off, then its
// client painted once. A child the control moves (a list view's header) is resized with it and
// paints itself.
LRESULT ScrollUnseen(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace lumbra
