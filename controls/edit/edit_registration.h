#pragma once
// Registering the "Edit" and "ComboBox" children of a skinned window or container with the edit
// and combo-box skins.
#include <windows.h>

namespace lumbra {

// One "Edit" child: appended to record skinIndex's edits and subclassed unless it is there
// already; it gets a simulated scroll bar for each native bar its style has now.
void RegisterEdit(int skinIndex, HWND edit);
// One "ComboBox" child: appended to record skinIndex's combo boxes every time, and in
// translucent-control mode its edit child to the edits; each is subclassed once only.
void RegisterComboBox(int skinIndex, HWND comboBox);

}  // namespace lumbra
