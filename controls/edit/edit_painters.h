#pragma once
// The painters of edit boxes and combo boxes. Each composes over the background snapshot behind
// the control and reaches the screen in one copy.
#include <windows.h>

#include <cstdint>
#include <optional>

namespace lumbra {

// The edit's non-client ring: its thin frame, hot (three rectangles), focused (accent) or plain.
// An edit without a border has an empty ring and shows nothing of it. False when nothing was
// painted: the edit is not skinned or has no skinned background.
bool PaintEditFrame(HWND edit, bool hot);

// The whole combo box but for holes where its child windows paint themselves. focused: the
// element's own state unless given.
void PaintComboBox(HWND comboBox, bool hot, std::optional<bool> focused = std::nullopt);

// The translucent white layer that controls lay over their background.
std::uint32_t WhiteLayer();

}  // namespace lumbra
