#pragma once
// Making a group box of a skinned window a translucent container of the controls inside it.
#include <windows.h>

#include <optional>

namespace lumbra {

// Registers groupBox as a container filled with backgroundColour at level (its low byte; 255
// when not given); mode (1 when not given) not 0: it paints itself and its fill lies behind its
// controls; option not 0 (0 when not given): the two-tone frame of plain containers. A group
// box registered already keeps its first registration. False when groupBox has no skinned
// ancestor or was registered already; nothing changes then.
bool SetGroupBoxTransparency(HWND groupBox, std::optional<int> mode, COLORREF backgroundColour,
                             std::optional<int> level = std::nullopt, std::optional<int> option = std::nullopt);

}  // namespace lumbra
