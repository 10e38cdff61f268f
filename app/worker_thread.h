#pragma once
// The program's worker threads. Nothing holds on to one while it runs; at the end of the
// program they are asked to stop and waited for before the process-wide objects go.
#include <windows.h>

#include <functional>

namespace lumbra {

// Runs work on a new thread; false when no thread could be started.
bool StartWorker(std::function<void()> work);

// Asks every worker to stop: StopRequested() holds from now on, WaitForStopRequest returns at
// once, and a worker showing a message box has it closed (the box's loop ends on WM_QUIT).
void RequestWorkersStop();
bool StopRequested();
// Pauses a worker for up to milliseconds; true when a stop was requested meanwhile.
bool WaitForStopRequest(DWORD milliseconds);

// Waits until every worker's work has returned, or timeoutMs pass; true when none runs.
bool WaitForWorkers(DWORD timeoutMs);

}  // namespace lumbra
