#pragma once
// How a list control's client reaches the screen in translucent-control mode: the control paints
// its items into the layered background snapshot, which is copied once.
#include <windows.h>

namespace lumbra {

// A tree view: drawn over its magenta ground, then keyed onto the layered background.
LRESULT PaintTreeOverBackground(HWND tree, LPARAM lParam);
// A list view or list box: drawn straight onto the layered background; its visible children
// (a list view's header) repaint after it.
LRESULT PaintListOverBackground(HWND list, LPARAM lParam);

}  // namespace lumbra
