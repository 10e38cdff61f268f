// Start-up: the process-wide objects (the drawing session first), the main window and the message loop.
#include "app/main_window.h"
#include "app/message_loop.h"
#include "app/process_objects.h"
#include "app/start_marks.h"
#include "app/worker_thread.h"
#include "net/pending_requests.h"

#include <objbase.h>

namespace {

// Aborted requests and stopped workers end within milliseconds; the rest may never.
constexpr DWORD kWorkerGraceMs = 100;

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
    // requests under way are aborted and the workers asked to stop. A worker still inside the
    // network library after the grace (a host-name lookup; Wine does not end a wait for an
    // answer when its request is closed) is not waited for longer: the process ends at once,
    // without the exit code that such a thread could block by holding a lock.
    lumbra::AbortRequests();
    lumbra::RequestWorkersStop();
    if (!lumbra::WaitForWorkers(kWorkerGraceMs)) TerminateProcess(GetCurrentProcess(), static_cast<UINT>(exitCode));
    return exitCode;
}
