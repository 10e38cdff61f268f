#pragma once
// The looks of the skinned buttons. state holds the paint-state bits of paint_layers.h.
#include <windows.h>

#include <cstdint>
#include <vector>

namespace lumbra {

struct ButtonEntry;

// Compose the button over its background and copy it into dc at (0, 0) with rect's size; dc
// stays the caller's.
void PaintPushButton(HWND window, HDC dc, unsigned state, const RECT& rect);
void PaintDecoratedButton(HWND window, HDC dc, unsigned state, const RECT& rect);
// Everything the paint of a push or decorated button is made of: drawing its layers and caption
// costs many times the copy of the pixels, so a paint whose print is as last time copies those.
std::vector<std::uint32_t> ButtonLookPrint(HWND window, const ButtonEntry& entry, unsigned state, const RECT& rect);
// Compose the control over its client area and copy it into its own DC.
void PaintRadioButton(HWND window, unsigned state);
void PaintCheckBox(HWND window, unsigned state);

}  // namespace lumbra
