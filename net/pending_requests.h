#pragma once
// The end of the program aborts the requests under way instead of waiting for a slow site.
#include <windows.h>

namespace lumbra {

// Ends the wait of every request under way and refuses every later one; for the end of the
// program, there is no way back. Closes nothing and waits for nothing, so it returns at once.
void AbortRequests();
bool RequestsAborted();
// Signalled from AbortRequests on; a request waits on it beside its own completion.
HANDLE RequestsAbortedSignal();

}  // namespace lumbra
