#pragma once
// The user-interface thread's message loop.
#include <windows.h>

namespace lumbra {

// Runs until WM_QUIT and returns its exit code.
int RunMessageLoop();

// Hands one message on as the loop does: the dialog keys first, then translation and dispatch.
void DispatchUserMessage(const MSG& message);

}  // namespace lumbra
