#include "net/async_request.h"

#include "net/pending_requests.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace lumbra {

// Shared by the request object and the library: each lets go of it once, the library when it
// reports the handle closing, which is the last it says about a handle.
struct AsyncRequestState {
    static constexpr DWORD kChunk = 8192;

    std::atomic<int> holders{2};
    HANDLE completed = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    std::atomic<DWORD> error{ERROR_SUCCESS};
    std::string headers;
    std::string body;
    std::vector<std::uint8_t> chunk = std::vector<std::uint8_t>(kChunk);
    DWORD got = 0;

    AsyncRequestState() = default;
    ~AsyncRequestState() {
        if (completed) CloseHandle(completed);
    }
    AsyncRequestState(const AsyncRequestState&) = delete;
    AsyncRequestState& operator=(const AsyncRequestState&) = delete;

    void LetGo() {
        if (--holders == 0) delete this;
    }
};

namespace {

void CALLBACK OnStatus(HINTERNET, DWORD_PTR context, DWORD status, void* information, DWORD) {
    auto* state = reinterpret_cast<AsyncRequestState*>(context);
    if (!state) return;  // the session and connection handles carry no state
    switch (status) {
    case INTERNET_STATUS_REQUEST_COMPLETE: {
        const auto* result = static_cast<const INTERNET_ASYNC_RESULT*>(information);
        state->error = result->dwResult ? ERROR_SUCCESS : std::max<DWORD>(result->dwError, 1);
        SetEvent(state->completed);
        break;
    }
    case INTERNET_STATUS_HANDLE_CLOSING:
        state->LetGo();
        break;
    }
}

// The waiting thread may own windows; they keep answering. A quit message is left for the
// thread's own loop, and from then on the wait watches only the completion and the abort.
bool RunPendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

// True when the call completed successfully before the requests were aborted.
bool AwaitCompletion(HANDLE completed, const std::atomic<DWORD>& error) {
    const HANDLE signals[] = {completed, RequestsAbortedSignal()};
    bool answering = RunPendingMessages();
    for (;;) {
        const DWORD woke = answering
                               ? MsgWaitForMultipleObjectsEx(2, signals, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE)
                               : WaitForMultipleObjects(2, signals, FALSE, INFINITE);
        if (woke == WAIT_OBJECT_0) return error == ERROR_SUCCESS;
        if (woke != WAIT_OBJECT_0 + 2) return false;
        answering = RunPendingMessages();
    }
}

}  // namespace

bool PrepareAsyncSession(HINTERNET session) {
    return InternetSetStatusCallbackA(session, OnStatus) != INTERNET_INVALID_STATUS_CALLBACK;
}

AsyncRequest::AsyncRequest(HINTERNET connection, const char* verb, const std::string& path, DWORD flags)
    : state_(new AsyncRequestState) {
    if (!state_->completed || RequestsAborted()) return;
    handle_ = HttpOpenRequestA(connection, verb, path.c_str(), "HTTP/1.1", nullptr, nullptr, flags,
                               reinterpret_cast<DWORD_PTR>(state_));
}

AsyncRequest::~AsyncRequest() {
    if (handle_) {
        InternetCloseHandle(handle_);  // the library lets go of the state when it is done
    } else {
        state_->LetGo();  // never handed to the library
    }
    state_->LetGo();
}

bool AsyncRequest::Send(std::string headers, std::string body) {
    if (!handle_) return false;
    state_->headers = std::move(headers);
    state_->body = std::move(body);
    ResetEvent(state_->completed);
    if (HttpSendRequestA(handle_, state_->headers.c_str(), static_cast<DWORD>(state_->headers.size()),
                         state_->body.empty() ? nullptr : state_->body.data(), static_cast<DWORD>(state_->body.size()))) {
        return true;
    }
    return GetLastError() == ERROR_IO_PENDING && AwaitCompletion(state_->completed, state_->error);
}

std::span<const std::uint8_t> AsyncRequest::Read(DWORD wanted) {
    if (!handle_ || RequestsAborted()) return {};
    state_->got = 0;
    ResetEvent(state_->completed);
    if (!InternetReadFile(handle_, state_->chunk.data(), std::min(wanted, AsyncRequestState::kChunk), &state_->got) &&
        (GetLastError() != ERROR_IO_PENDING || !AwaitCompletion(state_->completed, state_->error))) {
        return {};
    }
    return {state_->chunk.data(), state_->got};
}

}  // namespace lumbra
