#pragma once
// Raises a layered window's alpha step by step on a thread of its own. The steps keep the
// schedule set when the thread starts, so the time the window takes to get ready and the time
// each step takes do not lengthen the fade; no step is taken before the window is ready. Between
// steps the thread waits on a stop signal, so stopping ends it within milliseconds; it is joined
// before Stop returns, so it never touches a window that is being destroyed.
#include "draw/kernel_handle.h"

#include <windows.h>

#include <atomic>
#include <span>
#include <vector>

namespace lumbra {

struct FadeStep {
    DWORD delayMs;  // waited before the step
    BYTE alpha;
};

class FadeInThread {
public:
    FadeInThread() = default;
    ~FadeInThread() { Stop(); }
    FadeInThread(const FadeInThread&) = delete;
    FadeInThread& operator=(const FadeInThread&) = delete;

    // Runs steps on window once, timed from now, the first once Ready is called; false when it
    // was started before or no thread could be started, in which case the window is made opaque
    // at once.
    bool Start(HWND window, std::span<const FadeStep> steps);
    // The window may be seen: steps whose time has come are taken at once.
    void Ready();
    // Ends the thread and waits for it. Messages sent to the calling thread meanwhile are
    // answered, so a step that waits on the window's thread cannot deadlock the join.
    void Stop();
    bool Started() const { return started_; }
    // The alpha of the last step taken, 0 before the first.
    BYTE Reached() const { return reached_.load(); }

private:
    static DWORD WINAPI Run(void* self);

    HWND window_ = nullptr;
    std::vector<FadeStep> steps_;
    KernelHandle stop_;
    KernelHandle ready_;
    ULONGLONG begun_ = 0;
    KernelHandle thread_;
    bool started_ = false;
    std::atomic<BYTE> reached_{0};
};

}  // namespace lumbra
