/*
 * Start copies the steps, records the start time, creates manual-reset stop and ready events, and
 * starts Run. Run waits for ready or stop. It then keeps a running due time from begun_, adding
 * each step's delay and waiting on stop only for what remains. Stop signals the thread, answers
 * sent messages until the thread exits, and then releases the handles.
 */
#include "skin/fade_in_thread.h"

namespace lumbra {

bool FadeInThread::Start(HWND window, std::span<const FadeStep> steps) {
    // started_ is set even when the start fails, so any later Start returns false.
    if (started_) return false;
    started_ = true;
    window_ = window;
    steps_.assign(steps.begin(), steps.end());
    begun_ = GetTickCount64();
    stop_.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    ready_.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (stop_ && ready_) thread_.Reset(CreateThread(nullptr, 0, Run, this, 0, nullptr));
    if (thread_) return true;
    // Without its fade the window would stay as transparent as it started.
    SetLayeredWindowAttributes(window, 0, 255, LWA_ALPHA);
    reached_ = 255;
    return false;
}

void FadeInThread::Ready() {
    if (ready_) SetEvent(ready_.Get());
}

void FadeInThread::Stop() {
    if (thread_) {
        SetEvent(stop_.Get());
        const HANDLE thread = thread_.Get();
        // WAIT_OBJECT_0 + 1 means a sent message is pending, and PeekMessage with
        // PM_QS_SENDMESSAGE answers it; the loop ends once the thread handle is signalled.
        while (MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
            MSG message;
            PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
    }
    thread_.Reset();
    stop_.Reset();
    ready_.Reset();
    steps_.clear();
}

DWORD WINAPI FadeInThread::Run(void* self) {
    auto& fade = *static_cast<FadeInThread*>(self);
    ULONGLONG due = fade.begun_;
    const HANDLE stopOrReady[] = {fade.stop_.Get(), fade.ready_.Get()};
    // If stop comes before ready, the thread returns without taking a step.
    if (WaitForMultipleObjects(2, stopOrReady, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) return 0;
    for (const FadeStep& step : fade.steps_) {
        due += step.delayMs;
        const ULONGLONG now = GetTickCount64();
        // With delays of 30 and 30 and ready after 50 ms, the first step is due at 30, so there is
        // no wait; the second is due at 60, so it waits 10.
        const DWORD wait = due > now ? static_cast<DWORD>(due - now) : 0;
        if (WaitForSingleObject(fade.stop_.Get(), wait) != WAIT_TIMEOUT) break;
        SetLayeredWindowAttributes(fade.window_, 0, step.alpha, LWA_ALPHA);
        fade.reached_ = step.alpha;
    }
    return 0;
}

}  // namespace lumbra
