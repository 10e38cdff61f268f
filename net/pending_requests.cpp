#include "net/pending_requests.h"

#include <mutex>
#include <set>

namespace lumbra {
namespace {

// Only handles in the set are closed, under the lock, so no handle is closed twice.
struct Pending {
    std::mutex lock;
    std::set<HINTERNET> open;
    bool aborted = false;
};

Pending& ThePending() {
    static Pending pending;
    return pending;
}

}  // namespace

PendingRequest::PendingRequest(HINTERNET request) : handle_(request) {
    if (!handle_) return;
    Pending& pending = ThePending();
    std::lock_guard guard(pending.lock);
    if (pending.aborted) {
        InternetCloseHandle(handle_);
    } else {
        pending.open.insert(handle_);
    }
}

PendingRequest::~PendingRequest() {
    Pending& pending = ThePending();
    std::lock_guard guard(pending.lock);
    if (pending.open.erase(handle_) > 0) InternetCloseHandle(handle_);
}

void AbortRequests() {
    Pending& pending = ThePending();
    std::lock_guard guard(pending.lock);
    pending.aborted = true;
    for (HINTERNET request : pending.open) InternetCloseHandle(request);
    pending.open.clear();
}

bool RequestsAborted() {
    Pending& pending = ThePending();
    std::lock_guard guard(pending.lock);
    return pending.aborted;
}

}  // namespace lumbra
