/*
 * Tests for the picture-button strip: a child box in a skinned window is attached as a strip of
 * fixed-size cells, items are added, and each test drives the strip by sending mouse and timer
 * messages through the fixture helpers. Results are read as pixels from the window or from the
 * strip's back buffer. The tests check cell layout, the hover fade that Tick steps, which item a
 * press-and-release reports and selects, refusals of unattached or out-of-range calls, the
 * renumbering of records when items or strips go, and rebuilding over a changed background. They
 * also check GDI and record counts after many create-destroy cycles. Each test builds its own
 * StripWindow; gClicks is the only state shared across tests.
 */
#include "controls/picture_button/picture_button.h"
#include "controls/picture_button/picture_button_layout.h"
#include "gdi_object_count.h"
#include "res/tile_pictures.h"
#include "screenshot.h"
#include "skin/skin_object_refresh.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"
#include "tests/controls/picture_button/strip_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace lumbra::test {
namespace {

// One navigation-sized cell in a box 3 pixels wider and 5 taller.
constexpr RECT kBox{20, 40, 108, 120};
// Two cells side by side: the first at x 0 … 84, a 5-pixel gap, the second at x 90 … 174.
constexpr RECT kPairBox{20, 40, 200, 120};
// kFirst (x 40) and kSecond (x 130) lie inside the first and second cells of kPairBox at y 30,
// within the 75-high cells; kGap at x 87 falls between 84 and 90, so it hits no item.
constexpr POINT kFirst{40, 30}, kSecond{130, 30}, kGap{87, 30};
// Left of the picture, in the upper half that the highlight brightens.
constexpr POINT kGlossProbe{6, 12};

// Arguments RecordClick received, in order; it outlives a test, so it is cleared before each
// sequence of presses.
std::vector<int> gClicks;
// Records the first argument, which the click tests compare with item numbers (2 for the second
// item), or -1 when the handler is called with none.
void RecordClick(std::span<const std::int32_t> arguments) { gClicks.push_back(arguments.empty() ? -1 : arguments[0]); }

// Options for an item that starts selected; every other field keeps its default.
PictureItemOptions Selected() {
    PictureItemOptions options;
    options.selected = true;
    return options;
}

// The house and the star side by side; in selection mode the house starts selected.
void AttachPair(PictureButton& strip, HWND box, bool selection = false) {
    // Cells of 85 by 75; kPairBox is 180 wide, room for two cells and the 5-pixel gap.
    strip.Attach(box, 85, 75, 0, 0, selection);
    // Only the first item gets Selected(), and only in selection mode, so the second always starts
    // plain.
    strip.AddItem(TilePictureBytes(TilePicture::kHouse), L"一", 0, selection ? Selected() : PictureItemOptions{});
    strip.AddItem(TilePictureBytes(TilePicture::kStar), L"二", 0);
}

// Counts pixels of area, in the box's client coordinates, whose brightness is below 200, to detect
// dark caption text on the lighter ground.
int DarkPixels(HWND box, RECT area) {
    int dark = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        // The comparison yields 0 or 1, so each dark pixel adds one.
        for (int x = area.left; x < area.right; ++x) dark += Brightness(PixelOf(box, {x, y})) < 200;
    }
    return dark;
}

// One selected item in kBox, which is 88 by 80: the cell fills the top-left 85 by 75, and item
// numbers start at 1.
TEST(PictureButtonLayout, OneCellInALargerBoxLeavesTheRemainderToTheBackground) {
    StripWindow window;
    const HWND box = window.AddBox(kBox);
    PictureButton strip;
    ASSERT_GT(strip.Attach(box, 85, 75, 0, 0, true), 0);
    ASSERT_TRUE(strip.AddItem(TilePictureBytes(TilePicture::kHouse), L"软件首页", 0, Selected()));
    Repaint(box);

    // GetItemRect gives an empty optional for 0 or for numbers past the count, as the refusal test
    // checks.
    const auto rect = strip.GetItemRect(1);
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->X, 0);
    EXPECT_EQ(rect->Y, 0);
    EXPECT_EQ(rect->Width, 85);
    EXPECT_EQ(rect->Height, 75);
    EXPECT_TRUE(strip.IsItemSelected(1));
    // The right 3 columns, and the rows below the item's shadow.
    for (int y = 0; y < 80; ++y) {
        // x 85 to 87 is the 3-column remainder of the 88-wide box; rows 0 to 79 cover its whole
        // height.
        for (int x = 85; x < 88; ++x) ASSERT_TRUE(Near(PixelOf(box, {x, y}), kStripGround, 2)) << x << "," << y;
    }
    for (int x = 0; x < 88; ++x) {
        // Only rows 78 and 79, since rows 75 to 77 may hold the item's shadow.
        for (int y = 78; y < 80; ++y) ASSERT_TRUE(Near(PixelOf(box, {x, y}), kStripGround, 2)) << x << "," << y;
    }
    // The picture, 50.4 pixels square at (17.3, 3): its red ground left of the house.
    const COLORREF red = PixelOf(box, {22, 29});
    EXPECT_GT(GetRValue(red) - GetGValue(red), 60) << std::hex << red;
    // The selected look's gloss lightens the ground; the black caption lies under the picture.
    EXPECT_GT(Brightness(PixelOf(box, kGlossProbe)), Brightness(kStripGround) + 30);
    // The picture ends near y 53.4 (3 + 50.4), so the band from rows 57 to 71 lies below it, and
    // at least 20 dark pixels there show that the caption was drawn.
    EXPECT_GE(DarkPixels(box, RECT{10, 57, 75, 72}), 20);
    SaveScreenshot(window.Handle(), L"picture_button_layout");
}

// Three items without pictures in a 300 by 250 box: the third sits two cells and two 5-pixel gaps
// from the origin, x = 2 × (85 + 5) = 180 in a row and y = 2 × (75 + 5) = 160 in a column.
TEST(PictureButtonLayout, LaysItemsInARowOrAColumnFivePixelsApart) {
    struct LayoutCase {
        bool vertical;
        float x3, y3;
    };
    for (const LayoutCase c : {LayoutCase{false, 180, 0}, LayoutCase{true, 0, 160}}) {
        StripWindow window;
        const HWND box = window.AddBox(RECT{0, 0, 300, 250});
        PictureButton strip;
        // The sixth argument, false here, leaves selection mode off; the seventh picks a vertical
        // column.
        strip.Attach(box, 85, 75, 0, 0, false, c.vertical);
        // Empty bytes: an item without a picture still takes a full cell.
        for (const wchar_t* caption : {L"一", L"二", L"三"}) strip.AddItem({}, caption, 0);
        const auto third = strip.GetItemRect(3);
        ASSERT_TRUE(third);
        EXPECT_EQ(third->X, c.x3) << c.vertical;
        EXPECT_EQ(third->Y, c.y3) << c.vertical;
        EXPECT_EQ(third->Width, 85);
        EXPECT_EQ(third->Height, 75);
    }
}

// Each Tick after Hover is one fade step. Over nine ticks the first eight brighten the probe
// strictly and the ninth changes nothing, so the fade-in ends at eight steps. After Leave, eight
// ticks dim it strictly back to within 3 of the resting brightness.
TEST(PictureButtonHover, FadesInOverEightStepsAndOutBackToTheNormalLook) {
    StripWindow window;
    const HWND box = window.AddBox(kBox);
    PictureButton strip;
    strip.Attach(box, 85, 75, 0, 0, true);
    strip.AddItem(TilePictureBytes(TilePicture::kStar), L"热门活动", 0, Selected());
    Repaint(box);
    // Resting brightness at the probe with the selected look; the fade-out must end within 3 of
    // it.
    const int normal = Brightness(PixelOf(box, kGlossProbe));

    // MoveTo marks the item under the mouse; Hover starts the fade-in, whose steps Tick then
    // drives by hand.
    MoveTo(box, kFirst);
    Hover(box);
    std::vector<int> in;
    for (int step = 0; step < 9; ++step) {
        Tick(box);
        in.push_back(Brightness(PixelOf(box, kGlossProbe)));
    }
    // Even the first step is brighter than the resting look.
    EXPECT_GT(in[0], normal);
    for (int step = 1; step < 8; ++step) EXPECT_GT(in[step], in[step - 1]) << "fade-in step " << step + 1;
    EXPECT_EQ(in[8], in[7]) << "the highlight stays at its full alpha";
    Settle(100);  // the screen takes what was drawn once messages flow
    SaveScreenshot(window.Handle(), L"picture_button_hot");
    // HoverTimerWasRunning kills the timer while it checks, so the real timer cannot add steps to
    // the fade-out driven below.
    EXPECT_FALSE(HoverTimerWasRunning(box)) << "nothing left to fade";

    Leave(box);
    std::vector<int> out;
    for (int step = 0; step < 8; ++step) {
        Tick(box);
        out.push_back(Brightness(PixelOf(box, kGlossProbe)));
    }
    // After one step the fade-out is already below the full highlight in[7].
    EXPECT_LT(out[0], in[7]);
    for (int step = 1; step < 8; ++step) EXPECT_LT(out[step], out[step - 1]) << "fade-out step " << step + 1;
    EXPECT_NEAR(out[7], normal, 3);
    EXPECT_FALSE(HoverTimerWasRunning(box));
    // Once faded out, the record keeps no hover item, and both fade slots hold 0, meaning no item.
    const PictureButtonRecord& record = StripRecord(strip);
    EXPECT_EQ(record.hoverItem, 0);
    EXPECT_EQ(record.fadeIn.item, 0);
    EXPECT_EQ(record.fadeOut.item, 0);
}

// In and out again, before or after the highlight got going, with the real timer running the
// rest: the item ends in its normal look and the timer stops.
TEST(PictureButtonHover, QuickInAndOutLeavesNothingHighlightedAndTheTimerStopped) {
    // -1 leaves before any hover notice, 0 leaves right after Hover with no step, and 2 and 5
    // leave mid-fade; Settle(400) then lets the real timer run, about twenty 20 ms periods, more
    // than the eight steps of a fade.
    for (int ticksBeforeLeaving : {-1, 0, 2, 5}) {
        StripWindow window;
        const HWND box = window.AddBox(kBox);
        PictureButton strip;
        strip.Attach(box, 85, 75, 0, 0, true);
        strip.AddItem(TilePictureBytes(TilePicture::kDrop), L"最新活动", 0, Selected());
        Repaint(box);
        const COLORREF normal = PixelOf(box, kGlossProbe);

        MoveTo(box, kFirst);
        if (ticksBeforeLeaving >= 0) Hover(box);  // -1: left before any hover notification
        for (int i = 0; i < ticksBeforeLeaving; ++i) Tick(box);
        Leave(box);
        Settle(400);

        // Compared with the colour taken before hovering, within a tolerance of 3.
        EXPECT_TRUE(Near(PixelOf(box, kGlossProbe), normal, 3)) << ticksBeforeLeaving;
        EXPECT_FALSE(HoverTimerWasRunning(box)) << ticksBeforeLeaving;
        EXPECT_EQ(StripRecord(strip).fadeOut.item, 0) << ticksBeforeLeaving;
    }
}

// Moving straight from one item to the next hands the first to the fade-out and lights the
// second; both end where they should.
TEST(PictureButtonHover, MovingBetweenItemsFadesOneOutAndTheOtherIn) {
    // Not in selection mode: both items start plain.
    StripWindow window;
    const HWND box = window.AddBox(kPairBox);
    PictureButton strip;
    AttachPair(strip, box);
    Repaint(box);
    // The second cell starts at x 90, so the same offset into it gives the matching probe at (96,
    // 12).
    const POINT secondProbe{90 + kGlossProbe.x, kGlossProbe.y};
    const COLORREF firstNormal = PixelOf(box, kGlossProbe), secondNormal = PixelOf(box, secondProbe);

    MoveTo(box, kFirst);
    Hover(box);
    for (int i = 0; i < 8; ++i) Tick(box);
    // The mouse moves to the second item with no Leave, so within the same eight ticks the first
    // fades out and the second fades in.
    MoveTo(box, kSecond);
    for (int i = 0; i < 8; ++i) Tick(box);

    EXPECT_TRUE(Near(PixelOf(box, kGlossProbe), firstNormal, 3));
    EXPECT_GT(Brightness(PixelOf(box, secondProbe)), Brightness(secondNormal) + 30);
    // hoverItem holds the item number, 2 for the second.
    EXPECT_EQ(StripRecord(strip).hoverItem, 2);
    EXPECT_FALSE(HoverTimerWasRunning(box));
}

// The item's rectangle in the strip's painted buffer, row by row.
std::vector<std::uint32_t> CellPixels(const PictureButton& strip, int item) {
    const PictureButtonRecord& record = StripRecord(strip);
    const RECT cell = ItemPaintRect(record, item);
    // GdiFlush makes batched GDI drawing land in the bits before they are read directly.
    GdiFlush();
    std::vector<std::uint32_t> pixels;
    const auto* bits = static_cast<const std::uint32_t*>(record.back.Bits());
    // A cell that reaches past the buffer contributes only the part inside it.
    const LONG bottom = std::min(cell.bottom, static_cast<LONG>(record.back.Height()));
    const LONG right = std::min(cell.right, static_cast<LONG>(record.back.Width()));
    for (LONG y = cell.top; y < bottom; ++y) {
        // Rows are Width() pixels apart; the size_t cast keeps the offset out of LONG arithmetic.
        const std::uint32_t* row = bits + static_cast<size_t>(y) * record.back.Width();
        pixels.insert(pixels.end(), row + cell.left, row + right);
    }
    return pixels;
}

// Looks shown once come back at the next hover; a change to the item or to what lies under it
// must show there instead. Each change is made on a strip whose item has faded in and out once
// and on a fresh one: the highlighted item then looks the same on both.
TEST(PictureButtonHover, AChangeShowsInTheNextHighlight) {
    // A name for SCOPED_TRACE and the change applied before the measured hover.
    struct Change {
        const char* name;
        void (*run)(StripWindow&, PictureButton&);
    };
    const Change changes[] = {
        {"picture",
         [](StripWindow&, PictureButton& s) { s.SetItem(1, TilePictureBytes(TilePicture::kStar), std::nullopt); }},
        {"caption", [](StripWindow&, PictureButton& s) { s.SetItem(1, std::nullopt, L"热门活动"); }},
        {"font", [](StripWindow&, PictureButton& s) { s.SetFont(L"宋体", 14, RGB(200, 0, 0)); }},
        {"ground", [](StripWindow& w, PictureButton& s) {
             // The window's background is refilled, then Repaint tells the strip, so it rebuilds
             // over the new ground.
             w.FillBack(RGB(200, 60, 30));
             s.Repaint();
         }},
    };
    // Builds a strip with one plain item, fades it fully in and out if hoveredBefore is set,
    // applies the change, then hovers for four ticks and returns the cell's pixels. With
    // hoveredBefore false there is no earlier look to reuse, so equal results mean the change
    // reached the later highlight.
    auto highlighted = [](const Change& change, bool hoveredBefore) {
        StripWindow window;
        const HWND box = window.AddBox(kBox);
        PictureButton strip;
        // Default arguments: not in selection mode.
        strip.Attach(box, 85, 75);
        strip.AddItem(TilePictureBytes(TilePicture::kHouse), L"软件首页", 0);
        Repaint(box);
        if (hoveredBefore) {
            MoveTo(box, kFirst);
            Hover(box);
            for (int i = 0; i < 8; ++i) Tick(box);
            Leave(box);
            for (int i = 0; i < 8; ++i) Tick(box);
        }
        change.run(window, strip);
        Repaint(box);
        MoveTo(box, kFirst);
        Hover(box);
        // Four ticks stop halfway through the eight-step fade, so a look mid-fade is compared, not
        // only the full one.
        for (int i = 0; i < 4; ++i) Tick(box);
        return CellPixels(strip, 1);
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const std::vector<std::uint32_t> fresh = highlighted(change, false);
        ASSERT_FALSE(fresh.empty());
        // Whole buffers are compared with ==, so a failure reports only true or false, not every
        // pixel.
        EXPECT_TRUE(highlighted(change, true) == fresh);
    }
}

// A click that selects an item lights it fully; its fade-out ends in the selected look, not in
// the plain look it had on its way in.
TEST(PictureButtonHover, AnItemSelectedByAClickFadesOutToItsSelectedLook) {
    // Selection mode with the first item selected. The second item is faded in and out once,
    // hovered again, clicked to become selected, then left. Its fade-out must end at the selected
    // brightness, and the now deselected first item at the plain brightness.
    StripWindow window;
    const HWND box = window.AddBox(kPairBox);
    PictureButton strip;
    AttachPair(strip, box, true);
    Repaint(box);
    const POINT secondProbe{90 + kGlossProbe.x, kGlossProbe.y};
    const int plain = Brightness(PixelOf(box, secondProbe));
    const int selected = Brightness(PixelOf(box, kGlossProbe));
    // The selected look must be more than 30 brighter at the probe, so the two end states stay
    // apart within the tolerance of 3.
    ASSERT_GT(selected, plain + 30);
    MoveTo(box, kSecond);
    Hover(box);
    for (int i = 0; i < 8; ++i) Tick(box);
    Leave(box);
    // This first full cycle makes the strip show the second item's plain highlight once before the
    // click changes its state.
    for (int i = 0; i < 8; ++i) Tick(box);
    MoveTo(box, kSecond);
    Hover(box);
    for (int i = 0; i < 8; ++i) Tick(box);
    // Press and release on the same item while it is fully lit: the click that selects item 2.
    Press(box, kSecond);
    Release(box, kSecond);
    Leave(box);
    for (int i = 0; i < 8; ++i) Tick(box);
    EXPECT_NEAR(Brightness(PixelOf(box, secondProbe)), selected, 3);
    EXPECT_NEAR(Brightness(PixelOf(box, kGlossProbe)), plain, 3);
}

// A click scenario: whether a press is sent, where press and release land, and the handler
// arguments expected.
struct ClickCase {
    const char* name;
    bool press;
    POINT pressAt, releaseAt;
    std::vector<int> clicks;
};

TEST(PictureButtonClick, RunsTheHandlerOnlyForAPressAndReleaseOnTheSameItem) {
    // Only a press and release on the same item runs the handler. Where press is false, pressAt
    // goes unused.
    const ClickCase cases[] = {
        {"same item", true, kSecond, kSecond, {2}},
        {"released on another item", true, kFirst, kSecond, {}},
        {"released in the gap", true, kFirst, kGap, {}},
        {"pressed in the gap", true, kGap, kFirst, {}},
        {"released without a press", false, {}, kFirst, {}},
    };
    StripWindow window;
    for (const ClickCase& c : cases) {
        // Each case gets a new box in the same window, destroyed at the end of the loop, so no
        // strip state carries into the next case.
        const HWND box = window.AddBox(kPairBox);
        PictureButton strip;
        AttachPair(strip, box);
        // SetClickHandler succeeds only on an attached strip, as the refusal test shows.
        ASSERT_TRUE(strip.SetClickHandler(RecordClick));
        gClicks.clear();
        if (c.press) Press(box, c.pressAt);
        Release(box, c.releaseAt);
        EXPECT_EQ(gClicks, c.clicks) << c.name;
        // The box's own procedure still sees the press.
        EXPECT_EQ(PressesSeen(box), c.press ? 1 : 0) << c.name;
        DestroyWindow(box);
    }
}

// Item 1 starts selected and the clicks go first, second, second, first. The first hits the
// selected item and runs nothing, the second reports 2, the third hits item 2, now selected, and
// runs nothing, and the fourth reports 1: {2, 1}.
TEST(PictureButtonClick, InSelectionModeAClickOnTheSelectedItemRunsNothing) {
    StripWindow window;
    const HWND box = window.AddBox(kPairBox);
    PictureButton strip;
    AttachPair(strip, box, true);
    strip.SetClickHandler(RecordClick);
    gClicks.clear();
    for (POINT at : {kFirst, kSecond, kSecond, kFirst}) {
        Press(box, at);
        Release(box, at);
    }
    EXPECT_EQ(gClicks, (std::vector<int>{2, 1}));
    EXPECT_TRUE(strip.IsItemSelected(1));
    EXPECT_FALSE(strip.IsItemSelected(2));
}

// An unattached strip answers false, zero or empty. An attached strip with one item refuses 0, -1
// and 2, anything outside 1 to ItemCount.
TEST(PictureButtonOperations, RefuseWhenNotAttachedOrTheItemIsOutOfRange) {
    PictureButton loose;
    EXPECT_FALSE(loose.AddItem(TilePictureBytes(TilePicture::kHouse), L"x", 0));
    EXPECT_FALSE(loose.SetClickHandler(RecordClick));
    EXPECT_FALSE(loose.Repaint());
    EXPECT_FALSE(loose.SetFont());
    EXPECT_EQ(loose.ItemCount(), 0);
    // Attaching to no window fails with 0; a successful Attach returns a positive value.
    EXPECT_EQ(loose.Attach(nullptr, 85, 75), 0);

    StripWindow window;
    const HWND box = window.AddBox(kBox);
    PictureButton strip, second;
    ASSERT_GT(strip.Attach(box, 85, 75, 0, 0, true), 0);
    // A second strip on the same box is refused.
    EXPECT_EQ(second.Attach(box, 85, 75), 0) << "a window is subclassed once";
    ASSERT_TRUE(strip.AddItem(TilePictureBytes(TilePicture::kHouse), L"软件首页", 0));
    for (int item : {0, -1, 2}) {
        EXPECT_FALSE(strip.IsItemSelected(item)) << item;
        EXPECT_FALSE(strip.GetItemRect(item)) << item;
        EXPECT_TRUE(strip.GetItemCaption(item).empty()) << item;
        EXPECT_FALSE(strip.SetItemState(item, true)) << item;
        EXPECT_FALSE(strip.SetItem(item, std::nullopt, L"y")) << item;
        // AddSeparator also takes an item number and refuses the same out-of-range values.
        EXPECT_FALSE(strip.AddSeparator(item)) << item;
        EXPECT_FALSE(strip.RemoveItem(item)) << item;
    }
    EXPECT_EQ(strip.GetItemCaption(1), L"软件首页");

    // Once the box is destroyed, the strip refuses calls and reports no items.
    DestroyWindow(box);
    EXPECT_FALSE(strip.AddItem(TilePictureBytes(TilePicture::kHouse), L"x", 0)) << "its window is gone";
    EXPECT_EQ(strip.ItemCount(), 0);
}

// Two items, the second selected, a separator after item 1, and the mouse over the second.
// Removing item 1 makes the old item 2 number 1, with its caption, its selection, its position at
// x 0 and the hover mark.
TEST(PictureButtonOperations, RemovingAnItemRenumbersTheRestAndTheirState) {
    StripWindow window;
    const HWND box = window.AddBox(kPairBox);
    PictureButton strip;
    strip.Attach(box, 85, 75, 0, 0, true);
    strip.AddItem({}, L"一", 0);
    strip.AddItem({}, L"二", 0, Selected());
    strip.AddSeparator(1);
    // Makes item 2 the hover item before the removal.
    MoveTo(box, kSecond);
    ASSERT_TRUE(strip.RemoveItem(1));
    EXPECT_EQ(strip.ItemCount(), 1);
    EXPECT_EQ(strip.GetItemCaption(1), L"二");
    EXPECT_TRUE(strip.IsItemSelected(1));
    EXPECT_EQ(strip.GetItemRect(1)->X, 0);
    const PictureButtonRecord& record = StripRecord(strip);
    EXPECT_EQ(record.selectedItem, 1);
    EXPECT_EQ(record.hoverItem, 1);
    // The separator was added after item 1; with one item left, nothing follows the last item.
    EXPECT_TRUE(record.separators.empty()) << "nothing follows the last item";
}

// Empty and corrupt bytes: the item is there with its caption, the picture's place shows what
// lies under it.
TEST(PictureButtonOperations, APictureThatDoesNotLoadDrawsNothing) {
    // Empty bytes, and a seven-byte buffer that begins like a PNG header but holds nothing more.
    for (const ByteBuffer& bad : {ByteBuffer{}, ByteBuffer{0x89, 'P', 'N', 'G', 1, 2, 3}}) {
        StripWindow window;
        const HWND box = window.AddBox(kBox);
        PictureButton strip;
        strip.Attach(box, 85, 75, 0, 0, true);
        // AddItem still succeeds when the picture fails to load.
        ASSERT_TRUE(strip.AddItem(bad, L"坏图", 0, Selected()));
        Repaint(box);
        // The gloss is a vertical gradient: one row has one colour across the picture's place.
        EXPECT_TRUE(Near(PixelOf(box, {42, 28}), PixelOf(box, {8, 28}), 3)) << bad.size();
        // The caption still shows, with a lower bound of 10 dark pixels.
        EXPECT_GE(DarkPixels(box, RECT{10, 57, 75, 72}), 10) << bad.size();
    }
}

// Pixels of the two boxes' client areas (of kBox's size) that differ, every other one counted.
int DifferingPixels(HWND a, HWND b) {
    // Steps of 2 both ways sample 44 × 40 = 1760 points of the 88 by 80 area.
    int differing = 0;
    for (int y = 0; y < kBox.bottom - kBox.top; y += 2) {
        for (int x = 0; x < kBox.right - kBox.left; x += 2) differing += PixelOf(a, {x, y}) != PixelOf(b, {x, y});
    }
    return differing;
}

// A picture decoded elsewhere (on a thread of the start-up) shows as the same bytes given to
// AddItem do; an empty one as no picture.
TEST(PictureButtonOperations, ADecodedPictureShowsAsItsBytesDo) {
    // Four boxes of kBox's size, 100 pixels apart: box 0 gets bytes, box 1 the same bytes decoded
    // first, box 2 an empty ImageObject and box 3 empty bytes. Pairs 0/1 and 2/3 must match
    // exactly, while boxes 1 and 2 must differ in more than 100 sampled points.
    StripWindow window;
    HWND boxes[4];
    PictureButton strips[4];
    for (int i = 0; i < 4; ++i) {
        boxes[i] = window.AddBox(RECT{20 + 100 * i, kBox.top, 108 + 100 * i, kBox.bottom});
        strips[i].Attach(boxes[i], 85, 75, 0, 0, true);
    }
    const ByteBuffer drop = TilePictureBytes(TilePicture::kDrop);
    ASSERT_TRUE(strips[0].AddItem(drop, L"最新活动", 0, Selected()));
    ImageObject picture;
    ASSERT_TRUE(picture.LoadFromBytes(drop));
    // Moved in, so the strip owns the picture and the local object is left without a native
    // handle.
    ASSERT_TRUE(strips[1].AddDecodedItem(std::move(picture), L"最新活动", 0, Selected()));
    EXPECT_FALSE(picture.GetNativeHandle()) << "the strip took the picture over";
    ASSERT_TRUE(strips[2].AddDecodedItem(ImageObject{}, L"最新活动", 0, Selected()));
    ASSERT_TRUE(strips[3].AddItem({}, L"最新活动", 0, Selected()));
    for (const HWND box : boxes) Repaint(box);
    EXPECT_EQ(DifferingPixels(boxes[0], boxes[1]), 0);
    EXPECT_EQ(DifferingPixels(boxes[2], boxes[3]), 0);
    EXPECT_GT(DifferingPixels(boxes[1], boxes[2]), 100) << "the decoded picture shows";
}

// Each box carries a kPropSkinIndex number. Destroying the first box shifts the later ones down by
// one: the second takes the first's number and the third gets first + 1. Items then added to the
// third strip must not show up in the second's record.
TEST(PictureButtonRecords, DestroyingAStripRenumbersTheLaterOnes) {
    StripWindow window;
    PictureButton strips[3];
    HWND boxes[3];
    for (int i = 0; i < 3; ++i) {
        boxes[i] = window.AddBox(RECT{10 + 90 * i, 10, 98 + 90 * i, 90});
        strips[i].Attach(boxes[i], 85, 75);
    }
    const int first = NumberProperty(boxes[0], kPropSkinIndex);
    DestroyWindow(boxes[0]);
    EXPECT_EQ(NumberProperty(boxes[1], kPropSkinIndex), first);
    EXPECT_EQ(NumberProperty(boxes[2], kPropSkinIndex), first + 1);
    EXPECT_TRUE(strips[2].AddItem({}, L"三", 0));
    EXPECT_EQ(strips[2].GetItemCaption(1), L"三");
    EXPECT_EQ(strips[1].ItemCount(), 0);
}

// The strip keeps its painted buffer until it is told that its background changed.
TEST(PictureButtonRepaint, RebuildsOverAFreshBackground) {
    // Each trigger tells the strip its background changed: directly with Repaint, or through the
    // skin-wide refresh.
    struct Trigger {
        const char* name;
        void (*run)(PictureButton&);
    };
    const Trigger triggers[] = {
        {"Repaint", [](PictureButton& strip) { strip.Repaint(); }},
        {"theme refresh", [](PictureButton&) { RefreshSkinObjects(); }},
    };
    for (const Trigger& trigger : triggers) {
        StripWindow window;
        const HWND box = window.AddBox(kBox);
        PictureButton strip;
        strip.Attach(box, 85, 75, 0, 0, true);
        strip.AddItem(TilePictureBytes(TilePicture::kCheckMark), L"友情链接", 0, Selected());
        Repaint(box);
        constexpr COLORREF kNewGround = RGB(200, 60, 30);
        // (86, 40) lies in the 3-column remainder outside the cell. An ordinary repaint after
        // FillBack still shows the old ground there, since the strip paints from its kept buffer.
        window.FillBack(kNewGround);
        InvalidateRect(box, nullptr, FALSE);
        UpdateWindow(box);
        EXPECT_TRUE(Near(PixelOf(box, {86, 40}), kStripGround, 2)) << trigger.name;
        trigger.run(strip);
        UpdateWindow(box);
        EXPECT_TRUE(Near(PixelOf(box, {86, 40}), kNewGround, 2)) << trigger.name;
    }
}

// Each cycle makes a strip with two items that have tips, then hovers, ticks, presses, leaves and
// destroys the box. Five warm-up cycles run first, so objects created once on first use are
// already counted. The next 40 cycles may add at most 4 GDI objects, and the global record list
// must return to its starting size.
TEST(PictureButtonRecords, StripsComeAndGoWithoutLeaks) {
    StripWindow window;
    const size_t records = PictureButtonRecords().size();
    auto cycle = [&] {
        const HWND box = window.AddBox(kPairBox);
        PictureButton strip;
        strip.Attach(box, 85, 75, 0, 0, true);
        PictureItemOptions tip = Selected();
        tip.tipText = L"提示";
        strip.AddItem(TilePictureBytes(TilePicture::kLoudspeaker), L"一", 0, tip);
        strip.AddItem(TilePictureBytes(TilePicture::kClipboard), L"二", 0, tip);
        Repaint(box);
        MoveTo(box, kFirst);
        Hover(box);
        for (int i = 0; i < 3; ++i) Tick(box);
        Press(box, kSecond);
        // Leave comes mid-fade and after a press without a release, and the box is then destroyed
        // with that fade still pending.
        Leave(box);
        DestroyWindow(box);
    };
    for (int i = 0; i < 5; ++i) cycle();
    const DWORD before = GdiObjectCount();
    for (int i = 0; i < 40; ++i) cycle();
    EXPECT_LE(GdiObjectCount(), before + 4);
    EXPECT_EQ(PictureButtonRecords().size(), records);
}

// Processor time the current thread has used, kernel plus user, in microseconds: FILETIME counts
// 100-ns units in two 32-bit halves, so high × 2^32 + low, divided by 10.
double ThreadMicroseconds() {
    FILETIME created, exited, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    auto value = [](FILETIME t) { return (static_cast<double>(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 10; };
    return value(kernel) + value(user);
}

// Performance-counter reading in microseconds: count × 1e6 / frequency.
double WallMicroseconds() {
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}

// One step of the hover animation must fit well inside its 20 ms period. The processor time is
// the bound; the wall time, which a busy machine stretches, is reported beside it.
TEST(PictureButtonHover, OneStepTakesAFractionOfItsPeriod) {
    StripWindow window;
    const HWND box = window.AddBox(kBox);
    PictureButton strip;
    strip.Attach(box, 85, 75, 0, 0, true);
    strip.AddItem(TilePictureBytes(TilePicture::kHouse), L"软件首页", 0, Selected());
    Repaint(box);
    constexpr int kRounds = 25;
    const double wallStart = WallMicroseconds(), cpuStart = ThreadMicroseconds();
    for (int round = 0; round < kRounds; ++round) {
        MoveTo(box, kFirst);
        Hover(box);
        for (int i = 0; i < 8; ++i) Tick(box);
        Leave(box);
        for (int i = 0; i < 8; ++i) Tick(box);
    }
    // 25 rounds of 8 fade-in and 8 fade-out ticks give 400 steps.
    const double steps = kRounds * 16;
    // Per-step averages that also include the mouse messages sent in each round.
    const double cpu = (ThreadMicroseconds() - cpuStart) / steps, wall = (WallMicroseconds() - wallStart) / steps;
    std::printf("picture button: one hover step %.0f us of processor time, %.0f us of wall time\n", cpu, wall);
    // RecordProperty writes the figures into the test report as whole microseconds.
    RecordProperty("hover_step_cpu_us", static_cast<int>(cpu));
    RecordProperty("hover_step_wall_us", static_cast<int>(wall));
    // 10000 µs is half of the 20 ms period.
    EXPECT_LT(cpu, 10000);
}

}  // namespace
}  // namespace lumbra::test
