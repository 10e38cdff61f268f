#pragma once
// The looks of trackbars, progress bars and up-down controls. Each composes the whole control,
// frame included, over the background behind it and copies it to the control's window DC in one
// go. owner is the skin-table number of the control's skinned window, position its element's.
#include <windows.h>

#include <optional>

namespace lumbra {

void PaintTrackbar(int owner, int position);
void PaintProgressBar(int owner, int position);

// hot, pressed and point (packed client coordinates) default to the element's hot, pressed and
// lastPoint.
void PaintUpDown(int owner, int position, std::optional<bool> hot = std::nullopt,
                 std::optional<bool> pressed = std::nullopt, std::optional<LPARAM> point = std::nullopt);
// The half of the control that point lies in: 0 the first (up or left), 1 the second.
int UpDownPartAt(int owner, int position, LPARAM point);

}  // namespace lumbra
