#pragma once
// Answers to the control-colour messages in translucent-control mode: a child control paints its
// text transparently over a brush of what the skinned window painted behind it.
#include "skin/skin_record.h"

#include <windows.h>

#include <optional>

namespace lumbra {

// The brush for message (one of the WM_CTLCOLOR messages) from control drawing into dc; nothing
// when the message is to go to the window's previous procedure.
std::optional<LRESULT> AnswerControlColour(SkinWindowRecord& record, UINT message, HDC dc, HWND control);

}  // namespace lumbra
