// The skinned window procedure's frame repaints, maximise, destruction and renumbering.
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/title_button_fade.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"
#include "skin/work_area.h"
#include "skinned_test_window.h"

#include <gtest/gtest.h>

#include <memory>

namespace lumbra::test {
namespace {

// Returns the outer rectangle in screen coordinates, or an empty rect if the handle is no longer
// valid.
RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; }

TEST(SkinnedWindowProc, EachWindowsFirstSizeMessageDoesNotRepaintItsFrameLaterOnesDo) {
    SkinnedTestWindow w;
    w.ShowPainted();
    // Forced on, so the next WM_SIZE is taken as this window's first whatever ShowPainted already
    // did.
    w.Record().firstSizePending = true;
    {
        // Another window sized before this one's first size has a first size of its own.
        SkinnedTestWindow other;
        other.ShowPainted();
        // The other window's first size clears only its own flag; w's flag must still be pending
        // afterwards.
        other.Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(400, 300));
        EXPECT_FALSE(other.Record().firstSizePending);
    }
    const POINT marker{200, 200};
    // Records the colour the frame leaves here; each step inverts the pixel, so a repaint shows up
    // as a return to this value.
    const COLORREF frame = w.BackPixel(marker);
    struct Step {
        const char* what;
        bool repainted;
    };
    for (const Step step : {Step{"first size", false}, Step{"second size", true}}) {
        SCOPED_TRACE(step.what);
        // XOR with 0x00FFFFFF flips all three colour bytes, so the marker always differs from
        // frame.
        w.SetBackPixel(marker, frame ^ 0x00FFFFFF);
        w.Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(400, 300));
        // Forcing a paint brings the marker back to frame only if the size message redrew the back
        // buffer.
        InvalidateRect(w.Handle(), nullptr, FALSE);
        UpdateWindow(w.Handle());
        EXPECT_EQ(w.BackPixel(marker) == frame, step.repainted);
    }
    EXPECT_FALSE(w.Record().firstSizePending);

    // A first size message that really changes the size still gets a frame of the new size.
    w.Record().firstSizePending = true;
    // A real change from 400×300 to 450×320 while the first size is still pending; the back buffer
    // must follow it.
    SetWindowPos(w.Handle(), nullptr, 0, 0, 450, 320, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateWindow(w.Handle());
    EXPECT_EQ(w.Record().back.Width(), 450);
    EXPECT_EQ(w.Record().back.Height(), 320);
}

TEST(SkinnedWindowProc, DoubleClickOnTheTitleBandMaximisesToTheWorkAreaOnlyWhenResizable) {
    for (const bool resizable : {true, false}) {
        SCOPED_TRACE(resizable);
        ApplySkinOptions options = AllButtons();
        options.userResizable = resizable;
        SkinnedTestWindow w(options);
        w.ShowPainted();
        const RECT restored = WindowRect(w.Handle());
        const RECT work = MaximizedWindowRect();
        // At x 1 the pointer is on the left border, where a resizable window shows the west-east
        // size cursor.
        const POINT leftBorder{1, 150};

        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        w.MoveMouse(leftBorder);
        EXPECT_EQ(GetCursor() == LoadCursorW(nullptr, IDC_SIZEWE), resizable);

        // (60, 12) lies in the title area left of the buttons, which start at 252 on a 400-wide
        // client.
        w.Send(WM_LBUTTONDBLCLK, MK_LBUTTON, PackPoint({60, 12}));
        EXPECT_EQ(w.Record().maximized, resizable);
        EXPECT_TRUE(Same(WindowRect(w.Handle()), resizable ? work : restored));
        MINMAXINFO info{};
        w.Send(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        // The minimum track size is 200×150 in both cases; only the maximum depends on whether the
        // window is resizable.
        EXPECT_EQ(info.ptMinTrackSize.x, 200);
        EXPECT_EQ(info.ptMinTrackSize.y, 150);
        // A resizable window is limited to the work area; otherwise the limit is the full primary
        // screen.
        EXPECT_EQ(info.ptMaxTrackSize.x, resizable ? work.right - work.left : GetSystemMetrics(SM_CXSCREEN));
        EXPECT_EQ(info.ptMaxTrackSize.y, resizable ? work.bottom - work.top : GetSystemMetrics(SM_CYSCREEN));
        if (!resizable) continue;

        // A maximised window gets no resize cursors.
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        w.MoveMouse(leftBorder);
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));

        // A second double click restores the rectangle saved before maximising.
        w.Send(WM_LBUTTONDBLCLK, MK_LBUTTON, PackPoint({60, 12}));
        EXPECT_FALSE(w.Record().maximized);
        EXPECT_TRUE(Same(WindowRect(w.Handle()), restored));
    }
}

TEST(SkinnedWindowProc, AWindowGrownToTheScreenIsFittedToTheWorkArea) {
    SkinnedTestWindow w;
    w.ShowPainted();
    // Sizing to the whole screen with SetWindowPos, without any maximise command, must still be
    // treated as maximising.
    SetWindowPos(w.Handle(), nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(w.Record().maximized);
    EXPECT_TRUE(Same(WindowRect(w.Handle()), MaximizedWindowRect()));
    RECT client{};
    GetClientRect(w.Handle(), &client);
    // The buttons are anchored to the right edge. On the 400-wide client, buttonsLeft 252 = 400 -
    // buttonsWidth + 1 means buttonsWidth is 149, so buttonsLeft must be recomputed from the new
    // width.
    EXPECT_EQ(w.Record().buttonsLeft, client.right - w.Record().buttonsWidth + 1) << "title buttons not laid out again";
}

TEST(SkinnedWindowProc, AWindowDestroyedWhileItsFadeTimerRunsLeavesNothingBehind) {
    auto w = std::make_unique<SkinnedTestWindow>();
    w->ShowPainted();
    // Hovering the close button starts the fade timer, so the window is destroyed while the timer
    // runs.
    w->MoveMouse(w->ButtonCentre(w->Button(kCloseButton)));
    ASSERT_TRUE(w->Record().fadeTimerRunning);
    const HWND window = w->Handle();
    const HWND tooltip = w->Record().tooltip.GetHandle();
    ASSERT_TRUE(IsWindow(tooltip));

    // Destroyed behind the wrapper's back; the wrapper's destructor later sees IsWindow false and
    // does nothing.
    DestroyWindow(window);
    EXPECT_EQ(LastDestroyedWindow(), window) << "the window's own procedure missed its last message";
    EXPECT_EQ(TheSkinTable().Find(window), 0);
    EXPECT_FALSE(IsWindow(tooltip)) << "the title buttons' tooltip outlived the window";
    // Any WM_TIMER still posted for the dead handle during these 100 ms would be counted.
    const auto seen = PumpMessages(100, window);
    EXPECT_EQ(seen.count(WM_TIMER), 0u);
}

TEST(SkinnedWindowProc, DestroyingAWindowRenumbersTheLaterOnesAndTheirControls) {
    SkinnedTestWindow first, middle, last;
    // Records are numbered in creation order, so the three windows are consecutive.
    const int n = first.Index();
    ASSERT_EQ(middle.Index(), n + 1);
    ASSERT_EQ(last.Index(), n + 2);
    // Registered as the button skin registers its controls.
    const HWND control = CreateWindowExW(0, L"BUTTON", L"按钮", WS_CHILD | WS_VISIBLE, 10, 40, 80, 24, last.Handle(),
                                         nullptr, GetModuleHandleW(nullptr), nullptr);
    // Mirrors how a skinned control is registered: index 1 within the window's buttons list, and
    // owner index n + 2.
    last.Record().buttons.Append(std::make_unique<ControlElement>()).window = control;
    SetEngineProperty(control, kPropSkinIndex, reinterpret_cast<HANDLE>(1));
    SetEngineProperty(control, kPropOwnerIndex, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(n + 2)));

    // Removing record n + 1 shifts last from n + 2 to n + 1. The control's owner index must
    // follow, while its own index in the buttons list stays 1.
    DestroyWindow(middle.Handle());
    EXPECT_EQ(first.Index(), n);
    EXPECT_EQ(last.Index(), n + 1);
    EXPECT_EQ(NumberProperty(control, kPropOwnerIndex), n + 1);
    EXPECT_EQ(NumberProperty(control, kPropSkinIndex), 1);
    EXPECT_EQ(TheSkinTable().At(n + 1)->window, last.Handle());

    // The last window still finds its record.
    last.ShowPainted();
    const int close = last.Button(kCloseButton);
    last.MoveMouse(last.ButtonCentre(close));
    EXPECT_EQ(last.Record().hotButton, close);
    EXPECT_TRUE(last.Record().fadeTimerRunning);
}

}  // namespace
}  // namespace lumbra::test
