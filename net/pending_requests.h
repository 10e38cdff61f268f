#pragma once
// The requests under way, so that the end of the program can abort them instead of waiting for
// a slow site: closing a request's handle ends a send or read that waits on the network.
#include <windows.h>
#include <wininet.h>

namespace lumbra {

// Owns one request handle while the request is under way; closes it when it goes, unless
// AbortRequests closed it first.
class PendingRequest {
public:
    // A request made after AbortRequests is closed at once, so every call on it fails.
    explicit PendingRequest(HINTERNET request);
    ~PendingRequest();
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;

    HINTERNET Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    HINTERNET handle_;
};

// Closes the handle of every request under way and refuses every later one; for the end of
// the program, there is no way back.
void AbortRequests();
bool RequestsAborted();

}  // namespace lumbra
