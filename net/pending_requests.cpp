/*
 * One process-wide manual-reset event: AbortRequests sets it, RequestsAborted tests it, and
 * RequestsAbortedSignal hands it out to be waited on.
 */
#include "net/pending_requests.h"

namespace lumbra {
namespace {

// Manual-reset: once set it stays set for every later wait.
class AbortSignal {
public:
    AbortSignal() : event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~AbortSignal() {
        if (event_) CloseHandle(event_);
    }
    AbortSignal(const AbortSignal&) = delete;
    AbortSignal& operator=(const AbortSignal&) = delete;
    HANDLE Get() const { return event_; }

private:
    HANDLE event_;
};

AbortSignal& TheAbortSignal() {
    // The event is created on first use. If creation fails the handle is null, so SetEvent fails,
    // the zero-timeout wait fails too, and RequestsAborted reports false.
    static AbortSignal signal;
    return signal;
}

}  // namespace

void AbortRequests() { SetEvent(TheAbortSignal().Get()); }

bool RequestsAborted() { return WaitForSingleObject(TheAbortSignal().Get(), 0) == WAIT_OBJECT_0; }

HANDLE RequestsAbortedSignal() { return TheAbortSignal().Get(); }

}  // namespace lumbra
