// Start-up: the process-wide objects (the drawing session first), the main window and the message loop.
#include "app/exit_codes.h"
#include "app/main_window.h"
#include "app/message_loop.h"
#include "app/process_objects.h"
#include "app/start_marks.h"
#include "app/worker_thread.h"
#include "net/pending_requests.h"

#include <objbase.h>

namespace {

// Aborted requests and stopped workers end within milliseconds. A worker still running after
// this is stuck where no stop reaches it, and the process ends without it.
constexpr DWORD kLastResortMs = 2000;

// The shell may hand an address to a COM handler, which needs an apartment on this thread.
class ComApartment {
public:
    ComApartment() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment() {
        if (initialised_) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool initialised_;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    lumbra::MarkStartMoment("process entered");
    ComApartment com;
    lumbra::ProcessObjects objects;
    lumbra::MarkStartMoment("drawing session and skin engine");
    int exitCode = 0;
    {
        lumbra::MainWindow window;
        if (window.Load()) exitCode = lumbra::RunMessageLoop();
    }
    // The loaders use the objects above, so they go only once every worker has returned: the
    // workers are asked to stop and the requests under way aborted, which only sets signals; in
    // that order, so that a worker whose fetch ends takes it for the stop, not for a failure.
    // The last-resort limit counts from before them; a worker stuck past it could hold a lock
    // that the normal exit needs, so the process then ends at once and says so in its code.
    const DWORD endStarted = GetTickCount();
    lumbra::RequestWorkersStop();
    lumbra::AbortRequests();
    const DWORD spent = GetTickCount() - endStarted;
    if (!lumbra::WaitForWorkers(spent < kLastResortMs ? kLastResortMs - spent : 0)) {
        TerminateProcess(GetCurrentProcess(), lumbra::kWorkerLeftBehindExitCode);
    }
    return exitCode;
}
