#pragma once
// The one skinned top-level window of the skin and control tests: a popup with the children a
// test describes, dressed by the skin, optionally shown over a back buffer of one known colour so
// that what a control paints can be told from what lies behind it. Also the set-up every such
// test executable shares: the drawing session and the skin engine.
#include "skin/apply_window_skin.h"
#include "skin/skin_record.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace lumbra {
class GdiplusSession;
}

namespace lumbra::test {

inline constexpr DWORD kMinMaxStyle = WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Help, main menu, minimise, maximise and close; not resizable by the mouse, like the program's.
ApplySkinOptions AllButtons();
// The engine's defaults, not resizable by the mouse.
ApplySkinOptions FixedSize();

struct ChildControl {
    const wchar_t* className;
    DWORD style;  // WS_CHILD | WS_VISIBLE are added
    RECT rect;    // left, top, right, bottom in the parent's client area
    const wchar_t* text = L"";
    DWORD exStyle = 0;
    void (*setUp)(HWND) = nullptr;  // right after the control is made
};

// A visible child; rect is left, top, right, bottom in the parent's client area.
HWND MakeChild(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, RECT rect, DWORD exStyle = 0);

struct TestWindowSpec {
    const wchar_t* caption = L"皮肤测试";
    DWORD style = kMinMaxStyle;
    RECT rect{30, 30, 430, 330};  // on the screen
    ApplySkinOptions options = AllButtons();
    std::vector<ChildControl> children;      // made in order before the window is skinned
    std::function<void(HWND window)> build;  // then makes more, still before the skinning
    // Translucent-control mode with this white layer while the window lives; the mode before
    // comes back with the window's end.
    std::optional<int> overlayAlpha;
    // When set the window is shown, its back buffer filled with this colour and the window
    // redrawn with redraw (nothing when 0).
    std::optional<COLORREF> ground;
    UINT redraw = RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW;
};

class SkinnedTestWindow {
public:
    explicit SkinnedTestWindow(const TestWindowSpec& spec);
    // Made and skinned, not shown.
    explicit SkinnedTestWindow(const ApplySkinOptions& options = AllButtons(), DWORD style = kMinMaxStyle,
                               RECT rect = {30, 30, 430, 330});
    ~SkinnedTestWindow();
    SkinnedTestWindow(const SkinnedTestWindow&) = delete;
    SkinnedTestWindow& operator=(const SkinnedTestWindow&) = delete;

    HWND Handle() const { return window_; }
    // The children the window was described with, in their order.
    HWND Child(size_t i) const { return children_[i]; }
    size_t ChildCount() const { return children_.size(); }
    int Index() const;
    SkinWindowRecord& Record() const;
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Shown, with its frame painted and on the screen.
    void ShowPainted() const;
    // Fills the whole back buffer, which the controls and the frame paint from.
    void FillBack(COLORREF colour) const;

    // What reached the window's own procedure: BN_CLICKED notifications and fade-timer messages.
    int Clicks() const { return seen_.clicks; }
    int TimerMessagesSeen() const { return seen_.fadeTimers; }

    // 1-based number of the first title button of kind, 0 when there is none.
    int Button(int kind) const;
    POINT ButtonCentre(int button) const;
    void MoveMouse(POINT point) const;
    void Tick() const;
    // The back buffer's pixels inside button's picture, clear of the separators that it shares
    // with its neighbours.
    std::vector<COLORREF> ButtonPixels(int button) const;
    COLORREF BackPixel(POINT point) const;
    void SetBackPixel(POINT point, COLORREF colour) const;

    struct Seen {
        int clicks = 0;
        int fadeTimers = 0;
    };

private:
    struct OverlayMode {
        bool enabled;
        int alpha;
    };
    std::optional<OverlayMode> modeBefore_;
    Seen seen_;
    HWND window_ = nullptr;
    std::vector<HWND> children_;
};

// Starts the drawing library and the skin engine, runs dress (the executable's own settings),
// and keeps the real pointer clear of the test windows; the tests move their own.
class SkinTestEnvironment : public ::testing::Environment {
public:
    explicit SkinTestEnvironment(std::function<void()> dress);
    ~SkinTestEnvironment() override;
    void SetUp() override;
    void TearDown() override;

private:
    std::function<void()> dress_;
    std::unique_ptr<GdiplusSession> session_;
};

// The last window whose own procedure got WM_NCDESTROY.
HWND LastDestroyedWindow();

// Dispatches the thread's messages for a while; returns how many of each window got.
std::map<UINT, int> PumpMessages(DWORD milliseconds, HWND window);

LPARAM PackPoint(POINT point);

}  // namespace lumbra::test
