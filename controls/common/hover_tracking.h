#pragma once
// The owner record's note of which control shows its hot look, so that each control is repainted
// hot once per entry of the mouse, not on every move.
#include "skin/skin_record.h"

#include <windows.h>

namespace lumbra {

// On a mouse move over a registered control: asks for WM_MOUSELEAVE and notes the control as the
// one under the mouse. Returns its owner record, nullptr when it has none. When the pointer is over
// a child that shows the control's look (a combo box's edit), the leave is asked of that child.
SkinWindowRecord* NoteMouseOver(HWND control, HWND under = nullptr);
// Whether the control under the mouse is the one whose hot look of kind shows.
bool HotLookShows(const SkinWindowRecord& record, HoverKind kind);
// The control under the mouse shows its hot look of kind now.
void NoteHotLookShown(SkinWindowRecord& record, HoverKind kind);
// The mouse left control: no control shows its hot look.
void NoteMouseLeft(HWND control);

}  // namespace lumbra
