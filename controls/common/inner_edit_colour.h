#pragma once
// The answer to WM_CTLCOLOREDIT from an edit inside a skinned control (a combo box's edit, an
// IP-address control's fields) in translucent-control mode: the edit's text over a pattern brush
// of the skinned background behind it.
#include <windows.h>

#include <optional>

namespace lumbra {

// The brush for edit, drawing into dc, inside owner (a registered control); nothing when
// translucent mode is off or there is no skinned background, and the owner's own procedure is
// to answer. The brush and its bitmap are the owner record's until the edit's next answer.
std::optional<LRESULT> AnswerInnerEditColour(HWND owner, HDC dc, HWND edit);

}  // namespace lumbra
