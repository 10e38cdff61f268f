// What trackbars and progress bars paint at a few telling points, over a ground of one known
// colour. Positions come from what the controls report, so the checks hold wherever the
// platform lays its channel out.
#include "controls/range/range_entries.h"
#include "tests/controls/range/range_fixture.h"
#include "screenshot.h"
#include "skin/skin_settings.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace lumbra::test {
namespace {

void Range(HWND trackbar, int minimum, int maximum, int position) {
    SendMessageW(trackbar, TBM_SETRANGE, TRUE, MAKELPARAM(minimum, maximum));
    SendMessageW(trackbar, TBM_SETPOS, TRUE, position);
    UpdateWindow(trackbar);
}

RECT ThumbOf(HWND trackbar) {
    RECT thumb{};
    SendMessageW(trackbar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    return thumb;
}

// The channel along the trackbar (left and right) and across it (top and bottom).
RECT ChannelOf(HWND trackbar) {
    RECT c{};
    SendMessageW(trackbar, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&c));
    const bool vertical = TrackbarOf(trackbar)->vertical;
    if (vertical && c.bottom - c.top > c.right - c.left) return RECT{c.top, c.left, c.bottom, c.right};
    return c;
}

// The row across the trackbar through the middle of the accent line and the small dot: the
// groove's top plus 1.5 (the thin groove of a selection sits in the middle of the channel).
int LineRow(HWND trackbar) {
    const RECT c = ChannelOf(trackbar);
    const int top = TrackbarOf(trackbar)->selectionRange ? c.top + (c.bottom - c.top - 4 + 1) / 2 : c.top;
    return top + 2;
}

class TrackbarLook : public ::testing::Test {
protected:
    HWND Horizontal() const { return w.Child(0); }
    HWND Vertical() const { return w.Child(1); }
    HWND Selection() const { return w.Child(2); }

    SkinnedTestWindow w{RangeWindow({{TRACKBAR_CLASSW, TBS_AUTOTICKS, {10, 40, 290, 70}},
                                     {TRACKBAR_CLASSW, TBS_AUTOTICKS | TBS_VERT, {300, 40, 332, 180}},
                                     {TRACKBAR_CLASSW, TBS_AUTOTICKS | TBS_ENABLESELRANGE, {10, 90, 290, 120}}})};
};

// The accent line runs from the channel's start to the thumb; at the maximum it reaches 10
// further, under the small dot, which stands 8 further along. A point 2 past the thumb's start
// is on the dot below the maximum and on the line at it; one 11 past is on the dot only at it.
TEST_F(TrackbarLook, AtTheMaximumLineAndDotReachFurther) {
    for (HWND trackbar : {Horizontal(), Vertical()}) {
        const bool vertical = trackbar == Vertical();
        SCOPED_TRACE(vertical);
        auto at = [&](int along, int across) {
            return WindowPixelOf(trackbar, vertical ? POINT{across, along} : POINT{along, across});
        };
        const int line = LineRow(trackbar);
        for (int position : {5, 10}) {
            SCOPED_TRACE(position);
            Range(trackbar, 0, 10, position);
            const RECT thumb = ThumbOf(trackbar);
            const int start = vertical ? thumb.top : thumb.left;
            const bool atMaximum = position == 10;
            EXPECT_GT(Redness(at(start - 3, line)), 60) << Hex(at(start - 3, line));
            const COLORREF closeBy = at(start + 2, line), further = at(start + 11, line);
            if (atMaximum) {
                EXPECT_GT(Redness(closeBy), 60) << Hex(closeBy);
                EXPECT_GT(Brightness(further), 3 * 180) << Hex(further);
            } else {
                EXPECT_GT(Brightness(closeBy), 3 * 180) << Hex(closeBy);
                EXPECT_LT(Brightness(further), 3 * 180) << Hex(further);
                EXPECT_LE(std::abs(Redness(further)), 4) << Hex(further);
            }
        }
    }
    Settle(0);
    SaveScreenshot(w.Handle(), L"controls_trackbars_normal");
}

TEST_F(TrackbarLook, HotDotIsLargerAndHigher) {
    Range(Horizontal(), 0, 10, 5);
    const RECT thumb = ThumbOf(Horizontal());
    const POINT above{thumb.left + 5, LineRow(Horizontal()) - 5};
    const COLORREF normal = WindowPixelOf(Horizontal(), above);
    SendMessageW(Horizontal(), WM_MOUSEMOVE, 0, MAKELPARAM(thumb.left + 5, 15));
    EXPECT_GT(Brightness(WindowPixelOf(Horizontal(), above)), Brightness(normal) + 60)
        << Hex(normal) << " " << Hex(WindowPixelOf(Horizontal(), above));
    Settle(0);
    SaveScreenshot(w.Handle(), L"controls_trackbars_hot");
    SendMessageW(Horizontal(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(WindowPixelOf(Horizontal(), above), normal);
}

// The selection is a white mark in a thin groove, placed through the range.
TEST_F(TrackbarLook, SelectionMarkShowsTheSelectedPart) {
    Range(Selection(), 0, 10, 0);
    SendMessageW(Selection(), TBM_SETSEL, TRUE, MAKELPARAM(2, 6));
    UpdateWindow(Selection());
    const RECT c = ChannelOf(Selection());
    const int length = c.right - c.left;
    const int line = LineRow(Selection());
    const COLORREF inside = WindowPixelOf(Selection(), {c.left + length * 4 / 10, line});
    const COLORREF outside = WindowPixelOf(Selection(), {c.left + length * 8 / 10, line});
    EXPECT_GT(Brightness(inside), Brightness(outside) + 150) << Hex(inside) << " " << Hex(outside);
    Settle(0);
    SaveScreenshot(w.Handle(), L"controls_trackbars_selection");
}

// Without the outline the trackbar's corners show the ground; with it, a light gradient.
TEST_F(TrackbarLook, OutlineOnlyWhenAskedFor) {
    const POINT inside{140, 2};
    EXPECT_GT(Brightness(WindowPixelOf(Horizontal(), inside)), 3 * 160);
    Skin().trackbarOutline = false;
    InvalidateRect(Horizontal(), nullptr, FALSE);
    UpdateWindow(Horizontal());
    EXPECT_TRUE(Near(WindowPixelOf(Horizontal(), inside), kGround, 2)) << Hex(WindowPixelOf(Horizontal(), inside));
    Skin().trackbarOutline = true;
}

// An empty range puts the thumb at its maximum and divides by nothing; a selection in it shows
// no mark.
TEST_F(TrackbarLook, EmptyRangePaints) {
    for (HWND trackbar : {Horizontal(), Selection()}) {
        Range(trackbar, 4, 4, 4);
        SendMessageW(trackbar, TBM_SETSEL, TRUE, MAKELPARAM(4, 4));
        InvalidateRect(trackbar, nullptr, FALSE);
        UpdateWindow(trackbar);
        const RECT thumb = ThumbOf(trackbar);
        const int line = LineRow(trackbar);
        const COLORREF dot = WindowPixelOf(trackbar, {thumb.left + 11, line});
        EXPECT_GT(Brightness(dot), 3 * 180) << Hex(dot);
    }
}

class ProgressLook : public ::testing::Test {
protected:
    static void Set(HWND bar, int low, int high, int position) {
        SendMessageW(bar, PBM_SETRANGE32, static_cast<WPARAM>(low), high);
        SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(position), 0);
    }
    static void Empty(HWND bar) { Set(bar, 0, 100, 0); }
    static void Part(HWND bar) { Set(bar, 0, 100, 60); }
    static void NoRange(HWND bar) { Set(bar, 7, 7, 7); }

    SkinnedTestWindow w{RangeWindow({{PROGRESS_CLASSW, 0, {10, 40, 290, 58}, L"", 0, Empty},
                                     {PROGRESS_CLASSW, 0, {10, 70, 290, 88}, L"", 0, Part},
                                     {PROGRESS_CLASSW, 0, {10, 100, 290, 118}, L"", 0, NoRange},
                                     {PROGRESS_CLASSW, PBS_VERTICAL, {300, 40, 318, 180}, L"", 0, Part},
                                     {PROGRESS_CLASSW, WS_BORDER, {10, 130, 290, 148}, L"", 0, Part}})};
};

// At 0 and with low = high only frame and trough show, the same in both; at 60 % the accent bar
// fills the first 60 % from the left, or from the bottom.
TEST_F(ProgressLook, FrameTroughAndBar) {
    const HWND empty = w.Child(0), part = w.Child(1), noRange = w.Child(2), vertical = w.Child(3);
    for (POINT p : {POINT{40, 9}, POINT{140, 9}, POINT{260, 9}}) {
        const COLORREF trough = WindowPixelOf(empty, p);
        EXPECT_TRUE(Near(WindowPixelOf(noRange, p), trough, 2)) << Hex(WindowPixelOf(noRange, p));
        EXPECT_LE(std::abs(Redness(trough)), 3) << Hex(trough);
        EXPECT_GT(Brightness(trough), Brightness(kGround));
    }
    EXPECT_LT(Brightness(WindowPixelOf(empty, {140, 0})), Brightness(kGround)) << "the frame darkens the ground";
    EXPECT_GT(Redness(WindowPixelOf(part, {100, 12})), 60) << Hex(WindowPixelOf(part, {100, 12}));
    EXPECT_TRUE(Near(WindowPixelOf(part, {200, 9}), WindowPixelOf(empty, {200, 9}), 2));
    EXPECT_GT(Redness(WindowPixelOf(vertical, {12, 120})), 60) << Hex(WindowPixelOf(vertical, {12, 120}));
    EXPECT_LE(std::abs(Redness(WindowPixelOf(vertical, {9, 30}))), 3);
    Settle(0);
    SaveScreenshot(w.Handle(), L"controls_progress_bars");

    // A frame of the platform's is painted over too: the look covers the whole window.
    const HWND bordered = w.Child(4);
    SendMessageW(bordered, WM_NCPAINT, 1, 0);
    EXPECT_TRUE(Near(WindowPixelOf(bordered, {0, 9}), WindowPixelOf(part, {0, 9}), 2))
        << Hex(WindowPixelOf(bordered, {0, 9}));
    EXPECT_GT(Redness(WindowPixelOf(bordered, {100, 12})), 60) << Hex(WindowPixelOf(bordered, {100, 12}));

    // A full repaint, which sends the frame message too, shows the whole look of both.
    MarkWindowPixel(bordered, {0, 9});
    MarkWindowPixel(part, {0, 9});
    for (HWND bar : {bordered, part}) {
        RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    }
    EXPECT_TRUE(Near(WindowPixelOf(bordered, {0, 9}), WindowPixelOf(part, {0, 9}), 2))
        << Hex(WindowPixelOf(bordered, {0, 9}));
    EXPECT_NE(WindowPixelOf(part, {0, 9}), kMarker);

    // A new position shows in the skin's look, never in the platform's.
    SendMessageW(empty, PBM_SETPOS, 90, 0);
    Settle(0);
    UpdateWindow(empty);
    EXPECT_GT(Redness(WindowPixelOf(empty, {200, 12})), 60) << Hex(WindowPixelOf(empty, {200, 12}));
}

}  // namespace
}  // namespace lumbra::test
