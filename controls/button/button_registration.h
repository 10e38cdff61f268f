#pragma once
// Registering the "BUTTON" children of a skinned window or container with the button skin.
#include <windows.h>

namespace lumbra {

struct ButtonEntry;

// One child: a push button not registered yet is appended to record skinIndex's buttons,
// subclassed and switched to owner drawing; anything else is left alone.
void RegisterPushButton(int skinIndex, HWND control);
// One child: a check box or auto radio button not registered yet is appended and subclassed;
// it keeps drawing itself.
void RegisterCheckOrRadioButton(int skinIndex, HWND control);

// The element takes the control's font as the painters draw it.
void TakeButtonFont(ButtonEntry& entry, HWND control);

}  // namespace lumbra
