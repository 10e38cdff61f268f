#pragma once
// A procedure of ours put in front of the own procedures of windows the skin does not register
// (the edit of a combo box, the fields of an address control), with what it replaced kept in
// process: the common controls' subclass chain would be read from a window property, a round
// trip to the server at every message the window gets. Nothing is kept in the window's
// properties, so the skin may take such a window over later without a procedure of ours handing
// messages to itself. One object per procedure; usable from any thread.
#include <windows.h>

#include <mutex>
#include <unordered_map>

namespace lumbra {

class FrontProcedures {
public:
    explicit FrontProcedures(WNDPROC procedure) : procedure_(procedure) {}
    // Puts the procedure in front of window's own, once: a second one in front would hand every
    // message to itself.
    void PlaceInFront(HWND window);
    // For the procedure: the message to what it replaced on window. Forgets window at its
    // WM_NCDESTROY, as its handle may come back as another window's.
    LRESULT CallBehind(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    WNDPROC procedure_;
    std::mutex mutex_;
    std::unordered_map<HWND, WNDPROC> replaced_;
};

}  // namespace lumbra
