// Which title button, status cell, band and border zone a point falls on.
#include "skin/border_zones.h"
#include "skin/skinned_window_proc.h"
#include "skinned_test_window.h"

#include <gtest/gtest.h>

namespace lumbra::test {
namespace {

// A 400-wide client: buttonsLeft 252; buttons at x 254, 281, 308, 335 (26 wide) and 362 (40).
TEST(TitleButtonHits, ButtonsAndBand) {
    SkinnedTestWindow w;
    // Guards the layout that every case below depends on.
    ASSERT_EQ(w.Record().buttonsLeft, 252);
    struct Case {
        int x, y, button;
        bool band;
    };
    // Each case gives a point, the 1-based button it hits (0 for none) and whether it is in the
    // band. The band runs from x 250 to 401 and y 0 to 22. Buttons span y 2 to 18, and a button's
    // left edge misses: x 254 is outside button 1 but 255 is inside.
    const Case cases[] = {
        {255, 5, 1, true},    {254, 5, 0, true},    // a button's edge is outside it
        {279, 10, 1, true},   {280, 10, 0, true},   // the gap between help and menu
        {281, 10, 0, true},   {282, 10, 2, true},   {336, 18, 4, true},
        {336, 19, 0, true},   {336, 1, 0, true},    {390, 10, 5, true},
        {250, 0, 0, true},    {249, 0, 0, false},   // the band starts two pixels left of the buttons
        {401, 22, 0, true}, {402, 10, 0, false}, {300, 23, 0, false}, {100, 10, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(HitTitleButton(w.Index(), c.x, c.y), c.button);
        EXPECT_EQ(HitTitleButtonBand(w.Index(), {c.x, c.y}), c.band);
    }
    // With every button shown, maximise is fourth; without WS_MAXIMIZEBOX there is none and 0
    // comes back.
    EXPECT_EQ(FindMaximizeButton(w.Index()), 4);
    SkinnedTestWindow noMaximise(AllButtons(), WS_POPUP | WS_MINIMIZEBOX);
    EXPECT_EQ(FindMaximizeButton(noMaximise.Index()), 0);
}

// Cells of 80, the rest, and 60 on a 500-wide client: x 3, 83 and 497; the strip ends at 497.
TEST(TitleButtonHits, StatusCells) {
    ApplySkinOptions options = AllButtons();
    options.statusHeight = 25;
    // Widths 80 and 60 are fixed; -1 takes whatever the strip has left.
    options.statusCells = std::vector<StatusCellDef>{{80, L"", {}, 0}, {-1, L"", {}, 0}, {60, L"", {}, 0}};
    SkinnedTestWindow w(options, kMinMaxStyle, {30, 30, 530, 330});
    const int top = w.Record().statusRect.top, middle = top + 12;
    // On the 300-high client the strip's top is 300 - 3 - 25 - 1 = 271.
    ASSERT_EQ(top, 300 - 3 - 25 - 1);
    struct Case {
        int x, y, cell;
    };
    // As with buttons, edges miss: x 83 is the boundary between cells 1 and 2. The strip's top row
    // belongs to no cell.
    const Case cases[] = {{50, middle, 1}, {83, middle, 0}, {84, middle, 2}, {496, middle, 2},
                          {498, middle, 0}, {50, top, 0},    {50, top + 1, 1}, {50, top - 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(HitStatusCell(w.Index(), c.x, c.y), c.cell);
    }
    SkinnedTestWindow noStrip;
    // A window without status options has no strip, so every point gives 0.
    EXPECT_EQ(HitStatusCell(noStrip.Index(), 50, 285), 0);
}

TEST(BorderZones, FirstMatchingZoneOnA400By300Client) {
    struct Case {
        POINT point;
        const wchar_t* cursor;  // null: no zone
        UINT command;
    };
    // Each case gives the expected cursor and drag command, or a null cursor for no zone. Near a
    // corner, the corner wins over a side for about ten pixels: (3, 10) is top-left but (3, 11) is
    // only the left side. A side needs x or y within 3 of the edge, so x 4 misses.
    const Case cases[] = {
        {{3, 150}, IDC_SIZEWE, 0xF001},     {{4, 150}, nullptr, 0},          {{397, 150}, IDC_SIZEWE, 0xF002},
        {{200, 3}, IDC_SIZENS, 0xF003},     {{200, 297}, IDC_SIZENS, 0xF006}, {{3, 11}, IDC_SIZEWE, 0xF001},
        {{3, 10}, IDC_SIZENWSE, 0xF004},    {{10, 3}, IDC_SIZENWSE, 0xF004},  {{11, 3}, IDC_SIZENS, 0xF003},
        {{390, 5}, IDC_SIZENESW, 0xF005},   {{389, 3}, IDC_SIZENS, 0xF003},   {{5, 290}, IDC_SIZENESW, 0xF007},
        {{3, 289}, IDC_SIZEWE, 0xF001},     {{395, 295}, IDC_SIZENWSE, 0xF008}, {{10, 10}, IDC_SIZENWSE, 0xF004},
        {{200, 150}, nullptr, 0},           {{12, 12}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        // A client of 400×300 with a border width of 3.
        const auto zone = FindBorderZone(c.point, {400, 300}, 3);
        // No zone must come back as an empty optional, not as a zone with a null cursor.
        ASSERT_EQ(zone.has_value(), c.cursor != nullptr);
        if (!zone) continue;
        EXPECT_EQ(zone->cursor, c.cursor);
        EXPECT_EQ(zone->dragCommand, c.command);
    }
}

}  // namespace
}  // namespace lumbra::test
