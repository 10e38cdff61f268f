#pragma once
// How a list control's client reaches the screen in translucent-control mode: the control paints
// its items into the layered background snapshot, which is copied once.
#include <windows.h>

namespace lumbra {

// A tree view or list box: drawn over a magenta ground (the list box lays its own), then keyed
// onto the layered background.
LRESULT PaintItemsOverBackground(HWND control, LPARAM lParam);
// An IP-address control, whose own paint lays a window-coloured ground and takes no DC: the
// layered background with the dots between its fields, and the fields that lie whole in the
// paint; any other field paints itself.
LRESULT PaintAddressOverBackground(HWND control, LPARAM lParam);
// A list view or a date picker: drawn straight onto the layered background. A list view's header
// waiting for a paint that this paint reaches whole is drawn onto it too; other children keep
// their own paints.
LRESULT PaintOntoBackground(HWND control, LPARAM lParam);

}  // namespace lumbra
