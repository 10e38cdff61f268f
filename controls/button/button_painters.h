#pragma once
// The looks of the skinned buttons. state holds the paint-state bits of paint_layers.h.
#include <windows.h>

namespace lumbra {

// Compose the button over its background and copy it into dc at (0, 0) with rect's size; dc
// stays the caller's.
void PaintPushButton(HWND window, HDC dc, unsigned state, const RECT& rect);
void PaintDecoratedButton(HWND window, HDC dc, unsigned state, const RECT& rect);
// Compose the control over its client area and copy it into its own DC.
void PaintRadioButton(HWND window, unsigned state);
void PaintCheckBox(HWND window, unsigned state);

}  // namespace lumbra
