// The list frame: where the client lies, the frame's looks by state, and the hover bookkeeping
// that repaints it once per entry.
#include "controls/list/list_entry.h"
#include "controls/list/list_frame.h"
#include "controls/common/overlaid_background.h"
#include "tests/controls/list/list_fixture.h"
#include "screenshot.h"
#include "skin/skin_settings.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace lumbra::test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kQuietBorderOverWhite = RGB(165, 165, 165);  // black at alpha 90 over white

TEST(ClientRectInWindow, CentresTheClientBesideNativeBars) {
    struct Case {
        DWORD style;
        DWORD exStyle;
        RECT expected;  // of a 200 × 100 window
    };
    const Case cases[] = {
        {0, WS_EX_CLIENTEDGE, {2, 2, 198, 98}},
        {WS_BORDER | WS_VSCROLL, 0, {1, 1, 182, 99}},
        {WS_VSCROLL | WS_HSCROLL, WS_EX_CLIENTEDGE, {2, 2, 181, 81}},
        {0, 0, {0, 0, 200, 100}},
    };
    for (const Case& c : cases) {
        ListWindow w{
            {{WC_LISTBOXW, c.style | LBS_NOINTEGRALHEIGHT | LBS_DISABLENOSCROLL, {10, 10, 210, 110}, L"", c.exStyle}}};
        const RECT r = ClientRectInWindow(w.Child(0));
        EXPECT_EQ((std::array{r.left, r.top, r.right, r.bottom}),
                  (std::array{c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}))
            << std::hex << c.style << " " << c.exStyle;
    }
}

class ListFrame : public ::testing::Test {
protected:
    HWND List() const { return w.Child(0); }
    COLORREF Edge() const { return WindowPixelOf(List(), {0, 50}); }
    COLORREF Inner() const { return WindowPixelOf(List(), {1, 50}); }
    void Hover() const { SendMessageW(List(), WM_MOUSEMOVE, 0, MAKELPARAM(20, 20)); }
    void Leave() const { SendMessageW(List(), WM_MOUSELEAVE, 0, 0); }
    // What was painted reaches the screen only when messages are handled.
    void Shot(const wchar_t* name) const {
        Settle(150);
        EXPECT_FALSE(SaveScreenshot(w.Handle(), name).empty());
    }

    // 200 × 100 with a 2-pixel client edge.
    ListWindow w{{{WC_LISTVIEWW, LVS_REPORT, {20, 20, 220, 120}, L"", WS_EX_CLIENTEDGE},
                  {WC_LISTBOXW, LBS_NOINTEGRALHEIGHT, {240, 20, 340, 120}}}};
};

// The ring outside the client is opaque white; the border is faint black when idle, two accent
// pixels when hot, one accent pixel when focused.
TEST_F(ListFrame, LooksByState) {
    EXPECT_TRUE(Near(Edge(), kQuietBorderOverWhite, 6)) << Hex(Edge());
    EXPECT_TRUE(Near(Inner(), kWhite, 3)) << Hex(Inner());
    Shot(L"controls_lists_normal");

    // The pointer really over the list, or the platform reports it gone at once.
    POINT centre{100, 50};
    ClientToScreen(List(), &centre);
    SetCursorPos(centre.x, centre.y);
    Hover();
    EXPECT_GT(Redness(Edge()), 80) << Hex(Edge());
    EXPECT_GT(Redness(Inner()), 80) << Hex(Inner());
    Shot(L"controls_lists_hot");

    SetForegroundWindow(w.Handle());
    SetFocus(List());
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 5, GetSystemMetrics(SM_CYSCREEN) - 5);
    Leave();
    EXPECT_GT(Redness(Edge()), 80) << Hex(Edge());
    EXPECT_TRUE(Near(Inner(), kWhite, 3)) << Hex(Inner());
    Shot(L"controls_lists_focused");

    SetFocus(nullptr);
    EXPECT_TRUE(Near(Edge(), kQuietBorderOverWhite, 6)) << Hex(Edge());
}

TEST_F(ListFrame, NarrowHotBorderWithoutWideSetting) {
    Skin().wideFocusBorder = false;
    Hover();
    const COLORREF edge = Edge(), inner = Inner();
    Skin().wideFocusBorder = true;
    EXPECT_GT(Redness(edge), 80) << Hex(edge);
    EXPECT_TRUE(Near(inner, kWhite, 3)) << Hex(inner);
}

// The frame goes around the client, never over what the control painted.
TEST_F(ListFrame, LeavesTheClientAlone) {
    MarkWindowPixel(List(), {2, 50});
    MarkWindowPixel(List(), {100, 50});
    PaintListFrame(w.Index(), w.Record().lists.Find(List()), true);
    EXPECT_EQ(WindowPixelOf(List(), {2, 50}), kMarker);
    EXPECT_EQ(WindowPixelOf(List(), {100, 50}), kMarker);
}

TEST_F(ListFrame, BorderlessControlGetsNoFrame) {
    MarkWindowPixel(w.Child(1), {0, 50});
    SendMessageW(w.Child(1), WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
    SetFocus(w.Child(1));
    EXPECT_EQ(WindowPixelOf(w.Child(1), {0, 50}), kMarker);
    SetFocus(nullptr);
}

// A mark on the frame survives exactly when the frame was not painted again.
TEST_F(ListFrame, HoverRepaintsOncePerEntry) {
    SkinWindowRecord& record = w.Record();
    const int number = record.lists.Find(List());
    const int other = record.lists.Find(w.Child(1));
    struct Step {
        const char* what;
        int hoverControl;  // set before the move; -1 leaves it
        std::optional<HoverKind> hoverKind;  // set before the move; empty leaves it
        bool repaints;
    };
    const Step steps[] = {
        {"first entry", -1, {}, true},
        {"moving on inside", -1, {}, false},
        {"from another list", other, HoverKind::kList, true},
        {"from a button with the same number", number, HoverKind::kButton, true},
        {"after leaving", 0, HoverKind::kList, true},
    };
    for (const Step& step : steps) {
        if (step.hoverControl >= 0) record.hoverControl = step.hoverControl;
        if (step.hoverKind) record.hoverKind = *step.hoverKind;
        MarkWindowPixel(List(), {0, 50});
        Hover();
        EXPECT_EQ(WindowPixelOf(List(), {0, 50}) != kMarker, step.repaints) << step.what;
        EXPECT_EQ(record.hoverControl, number) << step.what;
        EXPECT_EQ(record.hoverKind, HoverKind::kList) << step.what;
    }
    Leave();
    EXPECT_EQ(record.hoverControl, 0);
    EXPECT_FALSE(ListAt(w.Index(), number)->hot);
}

// In translucent mode the ring shows the background: a frame painted again over a new background
// shows the new one, not the look it kept.
TEST(ListFrameTranslucent, FollowsTheBackground) {
    ListWindow w{{{WC_LISTBOXW, LBS_NOINTEGRALHEIGHT | WS_BORDER, {20, 20, 220, 120}, L"", WS_EX_CLIENTEDGE}},
                 Translucent::kYes};
    const int number = w.Record().lists.Find(w.Child(0));
    PaintListFrame(w.Index(), number);
    const COLORREF before = WindowPixelOf(w.Child(0), {2, 50});
    PaintListFrame(w.Index(), number);
    EXPECT_EQ(WindowPixelOf(w.Child(0), {2, 50}), before);
    w.FillBack(RGB(0x40, 0x00, 0x60));
    PaintListFrame(w.Index(), number);
    EXPECT_TRUE(Near(WindowPixelOf(w.Child(0), {2, 50}), RGB(0x40, 0x00, 0x60), 3))
        << Hex(WindowPixelOf(w.Child(0), {2, 50})) << " was " << Hex(before);
}

}  // namespace
}  // namespace lumbra::test
