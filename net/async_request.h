#pragma once
// One HTTP request in WinINet's asynchronous mode. A call that would wait on the network returns
// at once and the wait happens here, on the call's completion and the abort of all requests
// together: closing a handle ends a blocking call on Windows but not under Wine, so only a wait
// of our own ends on every platform. The library may still write into the read buffer and read
// the request after an abort, so those live in a state that the library itself releases when it
// is done with the handle.
#include <windows.h>
#include <wininet.h>

#include <cstdint>
#include <span>
#include <string>

namespace lumbra {

struct AsyncRequestState;

// Makes session, opened with INTERNET_FLAG_ASYNC, report to the requests opened under it.
bool PrepareAsyncSession(HINTERNET session);

class AsyncRequest {
public:
    AsyncRequest(HINTERNET connection, const char* verb, const std::string& path, DWORD flags);
    ~AsyncRequest();
    AsyncRequest(const AsyncRequest&) = delete;
    AsyncRequest& operator=(const AsyncRequest&) = delete;

    explicit operator bool() const { return handle_ != nullptr; }
    HINTERNET Get() const { return handle_; }

    // Sends the request; false when it failed or the requests were aborted meanwhile.
    bool Send(std::string headers, std::string body);
    // The next piece of the body, at most wanted bytes; empty at its end, on failure or abort.
    // The piece stays valid until the next call.
    std::span<const std::uint8_t> Read(DWORD wanted);

private:
    AsyncRequestState* state_;
    HINTERNET handle_ = nullptr;
};

}  // namespace lumbra
