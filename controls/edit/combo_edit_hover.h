#pragma once
// Outside translucent-control mode a combo box's edit child is not skinned, yet it takes the mouse
// over most of the box: a light hook on it hands its mouse moves and leaves to the box's hot look.
#include <windows.h>

namespace lumbra {

// Hooks the edit child of comboBox, when it has one; hooking it again changes nothing.
void FollowComboEditHover(HWND comboBox);

}  // namespace lumbra
