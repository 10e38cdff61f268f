/*
 * Keeps one process-wide list of started worker threads and one manual-reset stop event under a
 * mutex. StartWorker moves the work onto the heap and hands it to a suspended thread, which frees
 * it after running it; the thread is recorded and only then resumed. RequestWorkersStop sets the
 * event, which then stays set, and posts WM_QUIT to each recorded thread. WaitForWorkers waits for
 * each thread in turn within one shared timeout.
 */
#include "app/worker_thread.h"

#include "draw/kernel_handle.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace lumbra {
namespace {

struct Worker {
    KernelHandle thread;
    DWORD id;
};

struct Workers {
    std::mutex lock;
    std::vector<Worker> started;  // finished ones are dropped when the next one starts
    KernelHandle stop{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

Workers& TheWorkers() {
    // A function-local static, so the mutex and event are made on first use from whichever thread
    // comes first.
    static Workers workers;
    return workers;
}

bool HasEnded(const Worker& worker) { return WaitForSingleObject(worker.thread.Get(), 0) == WAIT_OBJECT_0; }

DWORD WINAPI RunWork(void* parameter) {
    // Takes back the ownership StartWorker released, so the work is freed when it returns.
    const std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(parameter));
    (*work)();
    return 0;
}

}  // namespace

bool StartWorker(std::function<void()> work) {
    auto owned = std::make_unique<std::function<void()>>(std::move(work));
    Workers& workers = TheWorkers();
    std::lock_guard guard(workers.lock);
    // A thread whose handle is already signalled has ended; dropping it here keeps the list from
    // growing with every start.
    std::erase_if(workers.started, HasEnded);
    DWORD id = 0;
    // Registered before it runs, so no stop request can miss a worker that is just starting.
    KernelHandle thread(CreateThread(nullptr, 0, RunWork, owned.get(), CREATE_SUSPENDED, &id));
    // On failure `owned` still holds the work and frees it.
    if (!thread.Get()) return false;
    owned.release();  // the thread owns it now
    workers.started.push_back({std::move(thread), id});
    ResumeThread(workers.started.back().thread.Get());
    return true;
}

void RequestWorkersStop() {
    Workers& workers = TheWorkers();
    std::lock_guard guard(workers.lock);
    SetEvent(workers.stop.Get());
    for (const Worker& worker : workers.started) PostThreadMessageW(worker.id, WM_QUIT, 0, 0);
}

bool StopRequested() { return WaitForStopRequest(0); }

bool WaitForStopRequest(DWORD milliseconds) {
    return WaitForSingleObject(TheWorkers().stop.Get(), milliseconds) == WAIT_OBJECT_0;
}

bool WaitForWorkers(DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    Workers& workers = TheWorkers();
    std::lock_guard guard(workers.lock);  // no worker is started or dropped meanwhile
    for (const Worker& worker : workers.started) {
        const DWORD waited = GetTickCount() - start;
        // The timeout is shared by all threads: with 1000 ms and 300 spent on the first thread,
        // the next gets 700; once it is used up, the rest are only polled with 0.
        if (WaitForSingleObject(worker.thread.Get(), waited < timeoutMs ? timeoutMs - waited : 0) != WAIT_OBJECT_0) {
            return false;
        }
    }
    return true;
}

}  // namespace lumbra
