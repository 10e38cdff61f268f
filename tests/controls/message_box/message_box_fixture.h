#pragma once
// A message box shown through SkinnedMessageBox on a thread of its own, looked at and driven from
// the test's thread.
#include "skin/skin_record.h"

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

namespace lumbra::test {

class ShownBox {
public:
    explicit ShownBox(std::wstring text = L"盒子里的一句话", UINT style = MB_TOPMOST, HWND owner = nullptr);
    // Presses OK when the box is still open.
    ~ShownBox();
    ShownBox(const ShownBox&) = delete;
    ShownBox& operator=(const ShownBox&) = delete;

    // The box once it is visible, null when it did not show within the time.
    HWND Wait(DWORD timeoutMs = 10000);
    // Wait, then also until the box's first paint is over (its fade-in has started), so that its
    // back buffer holds the whole box; null when that did not happen within the time.
    HWND WaitPainted(DWORD timeoutMs = 10000);
    HWND Handle() const { return box_; }
    DWORD Thread() const { return thread_.load(); }
    // Whether the call has returned, waiting up to timeoutMs for it.
    bool Returned(DWORD timeoutMs);
    int Result() const { return result_.load(); }
    SkinWindowRecord* Record() const;

private:
    std::thread worker_;
    std::atomic<DWORD> thread_{0};
    std::atomic<bool> returned_{false};
    std::atomic<int> result_{-2};
    HWND box_ = nullptr;
};

// The box's current alpha, -1 when it has none.
int AlphaOf(HWND box);
// Polls until done holds or timeoutMs pass.
template <typename Done>
bool WaitFor(Done done, DWORD timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (!done()) {
        if (GetTickCount64() > deadline) return false;
        Sleep(1);
    }
    return true;
}
// The first visible dialog of thread.
HWND FindVisibleBox(DWORD thread);

}  // namespace lumbra::test
