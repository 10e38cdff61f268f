#pragma once
// The thin painted frame of a list control, outside its client area.
#include <windows.h>

#include <optional>

namespace lumbra {

// The style or extended style gives the control a border.
bool HasListFrame(HWND control);

// Repaints the frame of list control number of record skinIndex: a 2-pixel accent frame when
// hot (with the wide focus border), a 1-pixel accent frame when focused or hot, else a faint
// black one. hot and focused default to the element's. The client area is never touched; all
// the rest of the window is, native scroll bars included. False when nothing was painted.
bool PaintListFrame(int skinIndex, int number, std::optional<bool> hot = std::nullopt,
                    std::optional<bool> focused = std::nullopt);

}  // namespace lumbra
