#pragma once
// The engine's own window properties (window_properties.h), set on the windows as always and
// copied in process: under Wine every GetPropW is a round trip to the server, and the engine
// looks its records up on every message. The engine is the only writer of these names, so a
// name it never set on a window reads 0 without asking. The copy of a window goes at its
// WM_NCDESTROY (CallReplaced, or the procedures that end a window themselves): a later window
// may get the same handle. Usable from any thread.
#include <windows.h>

namespace lumbra {

// The value of name on window, 0 when the engine has not set it there.
HANDLE EngineProperty(HWND window, const wchar_t* name);
// Sets name on window and remembers it; nothing is remembered when the window refuses it.
void SetEngineProperty(HWND window, const wchar_t* name, HANDLE value);
// Removes name from window; answers what the window held.
HANDLE RemoveEngineProperty(HWND window, const wchar_t* name);
// Forgets everything remembered of window. Its properties themselves die with it.
void ForgetEngineProperties(HWND window);

}  // namespace lumbra
