#pragma once
// A frameless top-level window dressed by the skin and driven with messages, and the drawing
// session and skin defaults that its painting needs (set up once per test executable).
#include "skin/apply_window_skin.h"
#include "skin/skin_record.h"

#include <windows.h>

#include <map>
#include <vector>

namespace lumbra::test {

inline constexpr DWORD kMinMaxStyle = WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Help, main menu, minimise, maximise and close; not resizable by the mouse, like the program's.
ApplySkinOptions AllButtons();

class SkinnedTestWindow {
public:
    explicit SkinnedTestWindow(const ApplySkinOptions& options = AllButtons(), DWORD style = kMinMaxStyle,
                               RECT rect = {30, 30, 430, 330});
    ~SkinnedTestWindow();
    SkinnedTestWindow(const SkinnedTestWindow&) = delete;
    SkinnedTestWindow& operator=(const SkinnedTestWindow&) = delete;

    HWND Handle() const { return window_; }
    int Index() const;
    SkinWindowRecord& Record() const;
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Shown, with its frame painted and on the screen.
    void ShowPainted() const;

    // 1-based number of the first title button of kind, 0 when there is none.
    int Button(int kind) const;
    POINT ButtonCentre(int button) const;
    void MoveMouse(POINT point) const;
    void Tick() const;
    // Fade-timer messages that reached the window's own procedure.
    int TimerMessagesSeen() const;

    // The back buffer's pixels inside button's picture, clear of the separators that it shares
    // with its neighbours.
    std::vector<COLORREF> ButtonPixels(int button) const;
    COLORREF BackPixel(POINT point) const;
    void SetBackPixel(POINT point, COLORREF colour) const;

private:
    HWND window_ = nullptr;
};

// The last window whose own procedure got WM_NCDESTROY.
HWND LastDestroyedWindow();

// Dispatches the thread's messages for a while; returns how many of each window got.
std::map<UINT, int> PumpMessages(DWORD milliseconds, HWND window);

LPARAM PackPoint(POINT point);

}  // namespace lumbra::test
