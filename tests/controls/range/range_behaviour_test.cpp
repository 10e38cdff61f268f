// What trackbars and up-down controls do with the mouse: one hot repaint per entry, a repaint
// when the mouse crosses into the other half of an up-down control, the pressed look, and no
// GDI object left behind.
#include "controls/common/hover_tracking.h"
#include "controls/range/range_entries.h"
#include "gdi_object_count.h"
#include "tests/controls/range/range_fixture.h"
#include "screenshot.h"
#include "skin/window_properties.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>

namespace lumbra::test {
namespace {

void Move(HWND control, POINT point) { SendMessageW(control, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y)); }
void Leave(HWND control) { SendMessageW(control, WM_MOUSELEAVE, 0, 0); }

void SetUpDownRange(HWND upDown) {
    SendMessageW(upDown, UDM_SETRANGE32, 0, 100);
    SendMessageW(upDown, UDM_SETPOS32, 0, 50);
}

class RangeBehaviour : public ::testing::Test {
protected:
    HWND Trackbar() const { return w.Child(0); }
    HWND UpDown() const { return w.Child(1); }
    HWND LeftRight() const { return w.Child(2); }

    SkinnedTestWindow w{RangeWindow({{TRACKBAR_CLASSW, TBS_AUTOTICKS, {10, 40, 290, 70}},
                                     {UPDOWN_CLASSW, 0, {10, 90, 30, 134}, L"", 0, SetUpDownRange},
                                     {UPDOWN_CLASSW, UDS_HORZ, {50, 90, 94, 112}, L"", 0, SetUpDownRange},
                                     {PROGRESS_CLASSW, 0, {10, 150, 290, 168}},
                                     {TRACKBAR_CLASSW, 0, {300, 40, 300, 40}},
                                     {PROGRESS_CLASSW, 0, {300, 60, 300, 60}},
                                     {UPDOWN_CLASSW, 0, {300, 80, 300, 80}}})};
    static constexpr size_t kControls = 7;
};

// One hot repaint per entry, whatever class showed its hot look before; leaving clears it.
TEST_F(RangeBehaviour, HoverRepaintsOncePerEntry) {
    struct Case {
        HWND control;
        HoverKind kind;
    };
    for (const Case c : {Case{Trackbar(), HoverKind::kTrackbar}, Case{UpDown(), HoverKind::kUpDown}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const POINT marked{1, 1}, inside{6, 6};
        Move(c.control, inside);
        EXPECT_EQ(w.Record().hoverControl, 1);
        EXPECT_EQ(w.Record().hoverKind, c.kind);
        EXPECT_EQ(w.Record().controlUnderMouse, 1);
        MarkWindowPixel(c.control, marked);
        Move(c.control, {7, 8});
        EXPECT_EQ(WindowPixelOf(c.control, marked), kMarker) << "repainted while the mouse stayed on it";

        w.Record().hoverKind = HoverKind::kButton;  // a button with the same number showed its hot look
        Move(c.control, inside);
        EXPECT_NE(WindowPixelOf(c.control, marked), kMarker);
        EXPECT_EQ(w.Record().hoverKind, c.kind);

        MarkWindowPixel(c.control, marked);
        Leave(c.control);
        EXPECT_EQ(w.Record().hoverControl, 0);
        EXPECT_NE(WindowPixelOf(c.control, marked), kMarker) << "the normal look did not come back";
        MarkWindowPixel(c.control, marked);
        Move(c.control, inside);
        EXPECT_NE(WindowPixelOf(c.control, marked), kMarker) << "re-entering showed no hot look";
        Leave(c.control);
    }
    EXPECT_FALSE(TrackbarOf(Trackbar())->hot);
    EXPECT_FALSE(UpDownOf(UpDown())->hot);
}

// The mouse lights the half it is over, first or second; crossing into the other half repaints
// although the control under the mouse stays the same, and the lit half stays lit when the
// control paints itself again.
TEST_F(RangeBehaviour, UpDownLightsTheHalfUnderTheMouse) {
    struct Case {
        HWND control;
        POINT first, second;  // a point in each half, clear of the arrows
    };
    for (const Case c : {Case{UpDown(), {4, 17}, {4, 39}}, Case{LeftRight(), {17, 4}, {39, 4}}}) {
        SCOPED_TRACE(c.control == UpDown() ? "vertical" : "horizontal");
        const COLORREF firstNormal = WindowPixelOf(c.control, c.first);
        const COLORREF secondNormal = WindowPixelOf(c.control, c.second);
        Move(c.control, c.first);
        EXPECT_GT(Redness(WindowPixelOf(c.control, c.first)), Redness(firstNormal) + 10)
            << Hex(firstNormal) << " " << Hex(WindowPixelOf(c.control, c.first));
        EXPECT_EQ(WindowPixelOf(c.control, c.second), secondNormal);

        MarkWindowPixel(c.control, {1, 1});
        Move(c.control, c.second);
        EXPECT_NE(WindowPixelOf(c.control, {1, 1}), kMarker) << "crossing the halves did not repaint";
        EXPECT_EQ(UpDownOf(c.control)->hotPart, 1);
        const COLORREF secondLit = WindowPixelOf(c.control, c.second);
        EXPECT_GT(Redness(secondLit), Redness(secondNormal) + 10) << Hex(secondLit);
        EXPECT_EQ(WindowPixelOf(c.control, c.first), firstNormal);

        MarkWindowPixel(c.control, {1, 1});
        Move(c.control, {c.second.x + 1, c.second.y + 1});
        EXPECT_EQ(WindowPixelOf(c.control, {1, 1}), kMarker) << "repainted within the same half";

        InvalidateRect(c.control, nullptr, FALSE);
        UpdateWindow(c.control);
        EXPECT_EQ(WindowPixelOf(c.control, c.second), secondLit) << "a paint of its own lit the other half";
        Settle(0);
        SaveScreenshot(w.Handle(), c.control == UpDown() ? L"controls_up_down_hot" : L"controls_left_right_hot");
        Leave(c.control);
        EXPECT_EQ(WindowPixelOf(c.control, c.second), secondNormal);
    }
}

// A press turns the lit half's gradient round: accent at its start, white at its end.
TEST_F(RangeBehaviour, UpDownPressedLook) {
    const POINT start{4, 24}, point{10, 30};
    Move(UpDown(), point);
    const COLORREF hot = WindowPixelOf(UpDown(), start);
    SendMessageW(UpDown(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    EXPECT_TRUE(UpDownOf(UpDown())->pressed);
    InvalidateRect(UpDown(), nullptr, FALSE);
    UpdateWindow(UpDown());
    EXPECT_GT(Redness(WindowPixelOf(UpDown(), start)), Redness(hot) + 10)
        << Hex(hot) << " " << Hex(WindowPixelOf(UpDown(), start));
    Settle(0);
    SaveScreenshot(w.Handle(), L"controls_up_down_pressed");
    SendMessageW(UpDown(), WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    EXPECT_FALSE(UpDownOf(UpDown())->pressed);
    EXPECT_EQ(UpDownOf(UpDown())->lastPoint, MAKELPARAM(point.x, point.y));
    // The click stepped the value down through the control's own procedure.
    EXPECT_LT(SendMessageW(UpDown(), UDM_GETPOS32, 0, 0), 50);
    Leave(UpDown());
}

// Zero-size controls included: they paint nothing and hold nothing.
TEST_F(RangeBehaviour, NoGdiObjectIsLeftBehindByPaintsAndHover) {
    auto round = [this] {
        for (size_t i = 0; i < kControls; ++i) {
            const HWND control = w.Child(i);
            Move(control, {5, 5});
            Move(control, {30, 30});
            Leave(control);
            InvalidateRect(control, nullptr, FALSE);
            UpdateWindow(control);
            SendMessageW(control, WM_NCPAINT, 1, 0);
        }
        SendMessageW(Trackbar(), TBM_SETPOS, TRUE, SendMessageW(Trackbar(), TBM_GETPOS, 0, 0) == 0 ? 100 : 0);
        SendMessageW(w.Child(3), PBM_DELTAPOS, 7, 0);
        UpdateWindow(Trackbar());
        UpdateWindow(w.Child(3));
    };
    for (int i = 0; i < 20; ++i) round();
    const DWORD before = GdiObjectCount();
    for (int i = 0; i < 150; ++i) round();
    EXPECT_LE(GdiObjectCount(), before + 2);

    // Time of one full repaint per class, for the notes.
    for (size_t i : {size_t{0}, size_t{3}, size_t{1}}) {
        const DWORD start = GetTickCount();
        for (int n = 0; n < 200; ++n) {
            InvalidateRect(w.Child(i), nullptr, FALSE);
            UpdateWindow(w.Child(i));
        }
        std::printf("repaint of range control %zu: %.2f ms\n", i, (GetTickCount() - start) / 200.0);
    }
}

}  // namespace
}  // namespace lumbra::test
