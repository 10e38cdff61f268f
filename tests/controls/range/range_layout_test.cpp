// Where trackbar and progress-bar layers go, from what the controls report. Channel and thumb
// rectangles are those Wine reports for a 280 × 30 and a 32 × 140 trackbar.
#include "controls/range/progress_layout.h"
#include "controls/range/range_entries.h"
#include "controls/range/trackbar_layout.h"

#include <gtest/gtest.h>

#include <climits>

namespace lumbra::test {
namespace {

void ExpectRect(const RectF& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.X, x);
    EXPECT_FLOAT_EQ(r.Y, y);
    EXPECT_FLOAT_EQ(r.Width, w);
    EXPECT_FLOAT_EQ(r.Height, h);
}

// Horizontal: channel (8, 9)–(272, 13), thumb 11 × 21 with its left at thumbLeft.
TrackbarReadings Horizontal(int position, int maximum, int thumbLeft) {
    TrackbarReadings r;
    r.width = 280;
    r.height = 30;
    r.position = position;
    r.maximum = maximum;
    r.channel = RECT{8, 9, 272, 13};
    r.thumb = RECT{thumbLeft, 2, thumbLeft + 11, 23};
    return r;
}

// Vertical, channel given the way Windows gives it: along the length in left and right.
TrackbarReadings Vertical(int position, int maximum, int thumbTop) {
    TrackbarReadings r;
    r.width = 32;
    r.height = 140;
    r.vertical = true;
    r.position = position;
    r.maximum = maximum;
    r.channel = RECT{8, 9, 132, 13};
    r.thumb = RECT{2, thumbTop, 23, thumbTop + 11};
    return r;
}

// At its maximum the accent line reaches 10 further and the small dot stands 8 further along;
// elsewhere the line ends just before the thumb and the dot starts at it.
TEST(TrackbarLayout, AtTheMaximumTheLineAndDotReachFurther) {
    struct Case {
        int position;
        float lineEnd, dotStart;  // relative to the thumb's start
    };
    for (const Case c : {Case{5, -1, 0}, Case{10, 9, 8}}) {
        SCOPED_TRACE(c.position);
        const TrackbarLayout h = LayOutTrackbar(Horizontal(c.position, 10, 140));
        ASSERT_TRUE(h.accentLine);
        ExpectRect(*h.accentLine, 9, 10, 140 + c.lineEnd - 9, 1);
        ExpectRect(h.thumb, 140 + c.dotStart, 7.5f, 6, 6);

        const TrackbarLayout v = LayOutTrackbar(Vertical(c.position, 10, 70));
        ASSERT_TRUE(v.accentLine);
        ExpectRect(*v.accentLine, 10, 9, 1, 70 + c.lineEnd - 9);
        ExpectRect(v.thumb, 7.5f, 70 + c.dotStart, 6, 6);
    }
}

TEST(TrackbarLayout, GrooveIsTheWholeChannelOrAThinGrooveWithASelection) {
    const TrackbarLayout plain = LayOutTrackbar(Horizontal(5, 10, 140));
    ExpectRect(plain.groove, 8, 9, 264, 4);
    EXPECT_FALSE(plain.selectionMark);
    EXPECT_FLOAT_EQ(plain.grooveTo.Y - plain.grooveFrom.Y, 4);
    EXPECT_FLOAT_EQ(plain.outlineTo.Y, 29);

    TrackbarReadings wide = Horizontal(5, 10, 140);
    wide.channel = RECT{8, 6, 272, 16};
    wide.selectionRange = true;
    wide.selectionStart = 2;
    wide.selectionEnd = 6;
    const TrackbarLayout thin = LayOutTrackbar(wide);
    ExpectRect(thin.groove, 8, 9, 264, 4);
    ASSERT_TRUE(thin.selectionMark);
    // 2..6 of 0..10 on 264 pixels: from 52.8 for 105.6, inset by 1 and 3.
    ExpectRect(*thin.selectionMark, 8 + 52.8f + 1, 10, 105.6f - 3, 1);

    TrackbarLayout vertical = LayOutTrackbar(Vertical(5, 10, 70));
    ExpectRect(vertical.groove, 9, 8, 4, 124);
    EXPECT_FLOAT_EQ(vertical.grooveTo.X - vertical.grooveFrom.X, 4);
    EXPECT_FLOAT_EQ(vertical.outlineTo.X, 31);
}

// The mark follows the range's minimum; an empty range or an empty or reversed selection shows
// none (and divides by nothing).
TEST(TrackbarLayout, SelectionMarkAcrossRanges) {
    struct Case {
        int minimum, maximum, start, end;
        bool shown;
        float x;
    };
    const Case cases[] = {
        {-10, 10, 0, 10, true, 8 + 132 + 1},
        {100, 110, 102, 106, true, 8 + 52.8f + 1},
        {5, 5, 5, 5, false, 0},
        {0, 0, 0, 3, false, 0},
        {0, 10, 6, 2, false, 0},
        {0, 10, 4, 4, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << ".." << c.maximum << " sel " << c.start << ".." << c.end);
        TrackbarReadings r = Horizontal(c.maximum, c.maximum, 140);
        r.selectionRange = true;
        r.minimum = c.minimum;
        r.selectionStart = c.start;
        r.selectionEnd = c.end;
        const TrackbarLayout layout = LayOutTrackbar(r);
        ASSERT_EQ(layout.selectionMark.has_value(), c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(layout.selectionMark->X, c.x);
        }
    }
}

TEST(TrackbarLayout, HotDotIsLargerAndRisesByTickSide) {
    struct Case {
        int tickSide;
        float y;  // the groove's top is 9
    };
    for (const Case c : {Case{kTicksAbove, 7}, Case{kTicksBoth, 6}, Case{kTicksBelow, 5}, Case{kNoTicks, 5}}) {
        SCOPED_TRACE(c.tickSide);
        TrackbarReadings r = Horizontal(10, 10, 140);
        r.hot = true;
        r.tickSide = c.tickSide;
        ExpectRect(LayOutTrackbar(r).thumb, 140, c.y, 11, 11);
    }
}

// A thumb at the channel's start leaves no line to draw.
TEST(TrackbarLayout, NoAccentLineAtTheStart) {
    EXPECT_FALSE(LayOutTrackbar(Horizontal(0, 10, 8)).accentLine);
    EXPECT_FALSE(LayOutTrackbar(Horizontal(1, 10, 10)).accentLine);
}

TEST(ProgressLayout, FilledPartByRangeAndPosition) {
    struct Case {
        const char* what;
        bool vertical;
        int low, high, position;
        bool shown;
        float x, y, w, h;
    };
    const Case cases[] = {
        {"at 0", false, 0, 100, 0, false, 0, 0, 0, 0},
        {"empty range", false, 5, 5, 5, false, 0, 0, 0, 0},
        {"reversed range", false, 10, 0, 5, false, 0, 0, 0, 0},
        {"too little to show", false, 0, 100, 1, false, 0, 0, 0, 0},
        {"60 %", false, 0, 100, 60, true, 1, 1, 168 - 3, 18 - 3},
        {"offset range", false, 100, 200, 160, true, 1, 1, 168 - 3, 18 - 3},
        {"beyond the end", false, 0, 100, 250, true, 1, 1, 280 - 3, 18 - 3},
        {"whole int range", false, INT_MIN, INT_MAX, INT_MAX, true, 1, 1, 280 - 3, 18 - 3},
        {"vertical 60 %", true, 0, 100, 60, true, 1, 56 + 1, 18 - 3, 84 - 3},
        {"vertical 1 of 3", true, 0, 3, 1, true, 1, 93 + 1, 18 - 3, 46 - 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int width = c.vertical ? 18 : 280, height = c.vertical ? 140 : 18;
        const auto fill = ProgressFillOf(width, height, c.vertical, c.low, c.high, c.position);
        ASSERT_EQ(fill.has_value(), c.shown);
        if (!c.shown) continue;
        ExpectRect(fill->bar, c.x, c.y, c.w, c.h);
        // The gradient runs across the bar, from the top or the left edge of the filled part.
        EXPECT_FLOAT_EQ(fill->from.X, 0);
        EXPECT_FLOAT_EQ(fill->from.Y, c.vertical ? c.y - 1 : 0);
        EXPECT_FLOAT_EQ(fill->to.X, c.vertical ? 17 : 0);
        EXPECT_FLOAT_EQ(fill->to.Y, c.vertical ? c.y - 1 : 17);
    }
}

}  // namespace
}  // namespace lumbra::test
