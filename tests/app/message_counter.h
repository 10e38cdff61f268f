/*
 * Counts how often one message reaches a window by installing a comctl32 subclass keyed by the
 * counter's own address, so several counters can watch one window at once. The destructor removes
 * exactly that subclass, so a counter must not outlive its window's use of it.
 */
#pragma once
// Counts the arrivals of one message at a window.
#include <windows.h>

#include <commctrl.h>

namespace lumbra::test {

class MessageCounter {
public:
    MessageCounter(HWND window, UINT message) : window_(window), message_(message) {
        SetWindowSubclass(window_, Count, reinterpret_cast<UINT_PTR>(this), 0);
    }
    ~MessageCounter() { RemoveWindowSubclass(window_, Count, reinterpret_cast<UINT_PTR>(this)); }
    MessageCounter(const MessageCounter&) = delete;
    MessageCounter& operator=(const MessageCounter&) = delete;
    int Value() const { return count_; }

private:
    static LRESULT CALLBACK Count(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR self, DWORD_PTR) {
        auto* counter = reinterpret_cast<MessageCounter*>(self);
        if (message == counter->message_) ++counter->count_;
        // Every message is passed on, counted or not, so the window behaves just as it did before
        // the counter was attached.
        return DefSubclassProc(window, message, wParam, lParam);
    }
    HWND window_;
    UINT message_;
    int count_ = 0;
};

}  // namespace lumbra::test
