#pragma once
// The keys a dialog box takes, for the program's own top-level windows:
// - Tab and Shift+Tab move the focus through the controls that take it: visible, enabled,
//   WS_TABSTOP, in the windows' order and inside every child that holds controls
//   (WS_EX_CONTROLPARENT);
// - Enter presses the focused push button;
// - Esc asks the window to cancel: WM_COMMAND with IDCANCEL from no control.
#include <windows.h>

namespace lumbra {

// Takes message when it is one of those keys; otherwise leaves it to the caller.
bool HandleDialogKey(const MSG& message);

}  // namespace lumbra
