// The tab skin's page, its operations and their refusals, numbering, handlers and leaks.
#include "tests/controls/tab_skin/tab_skin_fixture.h"

#include "controls/tab_skin/tab_skin_table.h"
#include "draw/gdi_handles.h"
#include "skin/background_snapshot.h"
#include "skin/skin_object_refresh.h"
#include "skin/window_properties.h"
#include "skin/skin_table.h"
#include "gdi_object_count.h"
#include "screenshot.h"

#include <gtest/gtest.h>

namespace lumbra::test {
namespace {

// Allowed difference passed to Near, which absorbs rounding in blending and gradients.
constexpr int kTolerance = 12;
// Control-local centre of the 300 × 180 page, that is (150, 90).
constexpr POINT kCentre{kTabWidth / 2, kTabHeight / 2};
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 200, 0);

// Colour over ground at alpha.
COLORREF Over(COLORREF colour, int alpha, COLORREF ground = kGround) {
    // Rounded integer alpha blend per channel. For example, white over black at alpha 120 gives
    // (255·120 + 0·135 + 127) / 255 = 120.
    auto mix = [&](int top, int under) { return (top * alpha + under * (255 - alpha) + 127) / 255; };
    return RGB(mix(GetRValue(colour), GetRValue(ground)), mix(GetGValue(colour), GetGValue(ground)),
               mix(GetBValue(colour), GetBValue(ground)));
}

TabTextItem TextItem(const wchar_t* text) {
    TabTextItem item;
    item.text = text;
    return item;
}

// BufferPixel is read twice, once to compare and once to print it in hex. Callers wrap POINT{…} in
// parentheses because the comma inside the braces would otherwise split the macro arguments.
#define EXPECT_PIXEL(tab, point, colour)                                                                   \
    EXPECT_PRED3(Near, BufferPixel(tab, point), colour, kTolerance)                                        \
        << "at (" << (point).x << ", " << (point).y << "): " << Hex(BufferPixel(tab, point)) << " wanted " \
        << Hex(colour)

TEST(TabSkinPage, RoundedOutlinedPageShowsTheGroundInsideAndTheOutlineAtItsEdge) {
    TabWindow window;
    const HWND tab = window.AddTabControl();
    TabSkin skin;
    // A successful Attach returns the skin's number in the table, which is at least 1.
    ASSERT_GE(skin.Attach(tab, 1, 5, true, 0, {}, 3), 1);
    PaintTab(skin);
    SaveScreenshot(window.Handle(), L"tab_skin_outlined_page");
    EXPECT_PIXEL(tab, kCentre, kGround);
    EXPECT_PIXEL(tab, (POINT{0, kTabHeight / 2}), Over(0, 150));               // outer outline, black α150
    EXPECT_PIXEL(tab, (POINT{1, kTabHeight / 2}), Over(0xFFFFFF, 120));        // inner outline, white α120
    EXPECT_PIXEL(tab, (POINT{kTabWidth / 2, kTabHeight - 2}), Over(0xFFFFFF, 120));
    // The top-left pixel lies outside the rounded corner, so the page leaves it as ground.
    EXPECT_PIXEL(tab, (POINT{0, 0}), kGround);                                 // outside the rounded corner
    // What the control shows is its buffer.
    EXPECT_PRED3(Near, PixelOf(tab, POINT{0, kTabHeight / 2}), Over(0, 150), kTolerance);
}

TEST(TabSkinPage, AControlNotOnTheScreenBuildsItsPageAtItsFirstPaint) {
    TabWindow window;
    const HWND tab = window.AddTabControl();
    ShowWindow(window.Handle(), SW_HIDE);
    TabSkin skin;
    ASSERT_GE(skin.Attach(tab, 1, 5, true, 0, {}, 3), 1);
    // The window is hidden, so Attach has nothing to lay a page over and builds no buffer.
    EXPECT_EQ(BufferPixel(tab, kCentre), CLR_INVALID) << "a page was painted with nothing behind it";
    // Showing the window paints its frame anew, and the page over it.
    ShowWindow(window.Handle(), SW_SHOWNOACTIVATE);
    RedrawWindow(window.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
    // This reads the window's own buffer at the control's centre, moved into window coordinates:
    // (20 + 150, 30 + 90) = (170, 120). The page's middle must show exactly that frame pixel.
    const COLORREF frame = GetPixel(window.Record().back.Dc(), kTabRect.left + kCentre.x, kTabRect.top + kCentre.y);
    EXPECT_PIXEL(tab, kCentre, frame);
}

struct GradientCase {
    int mode;
    POINT redAt;   // where the start colour shows
    POINT blueAt;  // where the end colour shows
};

TEST(TabSkinPage, GradientModesRunInTheirDirections) {
    // Mode 1 runs left to right, 2 top to bottom, 3 right to left and 4 bottom to top. Each probe
    // sits 3 or 4 pixels in from the edge where its colour should dominate.
    const GradientCase cases[] = {
        {1, {3, kCentre.y}, {kTabWidth - 4, kCentre.y}},
        {2, {kCentre.x, 3}, {kCentre.x, kTabHeight - 4}},
        {3, {kTabWidth - 4, kCentre.y}, {3, kCentre.y}},
        {4, {kCentre.x, kTabHeight - 4}, {kCentre.x, 3}},
    };
    TabWindow window;
    const HWND tab = window.AddTabControl();
    TabSkin skin;
    skin.Attach(tab, 0);
    for (const GradientCase& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(skin.SetPageGradient(c.mode, kRed, 255, kBlue, 255), 1);
        PaintTab(skin);
        // A threshold is used rather than an exact colour because a pixel a few columns in is
        // already slightly mixed toward the end colour.
        EXPECT_GT(GetRValue(BufferPixel(tab, c.redAt)), 230);
        EXPECT_GT(GetBValue(BufferPixel(tab, c.blueAt)), 230);
    }
    // The peaking modes: the edges keep the start colour, the middle leans to the end colour.
    for (const int mode : {5, 6}) {
        SCOPED_TRACE(mode);
        skin.SetPageGradient(mode);
        PaintTab(skin);
        // Mode 5 peaks across the width, so its edge is probed at the left; mode 6 peaks down the
        // height, so it is probed at the top.
        const POINT edge = mode == 5 ? POINT{2, kCentre.y} : POINT{kCentre.x, 2};
        EXPECT_GT(GetRValue(BufferPixel(tab, edge)), 230);
        EXPECT_GT(GetBValue(BufferPixel(tab, kCentre)), 100);
        EXPECT_LT(GetRValue(BufferPixel(tab, kCentre)), 160);
    }
    // Alpha lets the ground through.
    skin.SetPageGradient(2, kRed, 100, kRed, 100);
    PaintTab(skin);
    EXPECT_PIXEL(tab, kCentre, Over(kRed, 100));
}

TEST(TabSkinPage, PictureModesPlaceThePictureOnThePage) {
    TabWindow window;
    const HWND tab = window.AddTabControl();
    TabSkin skin;
    // Mode 3 stretches the 20 × 10 picture over the whole 300 × 180 page.
    skin.Attach(tab, 0, 5, false, 0, SolidPng(20, 10, kGreen), 3);
    PaintTab(skin);
    // Stretched over the whole page, solid to its last pixel.
    EXPECT_PIXEL(tab, (POINT{0, 0}), kGreen);
    EXPECT_PIXEL(tab, (POINT{kTabWidth - 1, kTabHeight - 1}), kGreen);

    struct Placement {
        int mode;
        POINT green;
        POINT ground;
    };
    // Mode 0 puts the picture at the top left, 1 at the top right, 2 at the centre and 4 at the
    // bottom right. The ground point lies where the picture cannot reach; x = -1 skips that check.
    const Placement placements[] = {
        {0, {2, 2}, {30, 30}},
        {1, {kTabWidth - 3, 2}, {2, 2}},
        {2, {kCentre.x, kCentre.y}, {2, 2}},
        {4, {kTabWidth - 3, kTabHeight - 3}, {-1, -1}},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.mode);
        ASSERT_EQ(skin.SetBackgroundPicture(SolidPng(20, 10, kGreen), p.mode), 1);
        PaintTab(skin);
        EXPECT_PIXEL(tab, p.green, kGreen);
        if (p.ground.x >= 0) {
            EXPECT_PIXEL(tab, p.ground, kGround);
        }
    }
    // Clipped to the rounded page: the corner keeps the ground.
    skin.Attach(tab, 1, 5, false, 0, SolidPng(20, 10, kGreen), 3);
    PaintTab(skin);
    EXPECT_PIXEL(tab, (POINT{0, 0}), kGround);
    EXPECT_PIXEL(tab, kCentre, kGreen);
}

TEST(TabSkinPage, APictureThatDoesNotLoadDrawsNothingAndTheRestStillShows) {
    TabWindow window;
    const HWND tab = window.AddTabControl();
    TabSkin skin;
    // One input is an empty buffer, the other seven bytes that start like a PNG but stop short.
    // Each is used both as the background picture and as a picture item.
    for (const ByteBuffer& bad : {ByteBuffer{}, ByteBuffer{0x89, 'P', 'N', 'G', 1, 2, 3}}) {
        skin.Attach(tab, 1, 5, true, 0, bad, 3);
        skin.AddPictureItem(TabPictureItem{bad, 10, 10});
        PaintTab(skin);
        EXPECT_PIXEL(tab, kCentre, kGround);
        EXPECT_PIXEL(tab, (POINT{12, 12}), kGround);
        // The outline is still drawn even though both pictures failed.
        EXPECT_PIXEL(tab, (POINT{0, kTabHeight / 2}), Over(0, 150));
    }
}

TEST(TabSkinPage, GroovesAndHeaderStrip) {
    TabWindow window;
    const HWND tab = window.AddTabControl();
    TabSkin skin;
    skin.Attach(tab, 2, 5, false, kRed);
    PaintTab(skin);
    // Shape 2 with colour red draws a groove across the middle row: red at alpha 120, a white
    // highlight at alpha 100 one row above, and plain ground three rows below.
    EXPECT_PIXEL(tab, (POINT{kCentre.x, kTabHeight / 2}), Over(kRed, 120));
    EXPECT_PIXEL(tab, (POINT{kCentre.x, kTabHeight / 2 - 1}), Over(0xFFFFFF, 100));
    EXPECT_PIXEL(tab, (POINT{kCentre.x, kTabHeight / 2 + 3}), kGround);

    skin.Attach(tab, 3, 5, false, kRed);
    PaintTab(skin);
    // Shape 3 puts the red groove in the middle column, with its white highlight one column to the
    // left.
    EXPECT_PIXEL(tab, (POINT{kTabWidth / 2, 20}), Over(kRed, 120));
    EXPECT_PIXEL(tab, (POINT{kTabWidth / 2 - 1, 20}), Over(0xFFFFFF, 120));

    // A top strip of 20 pixels in blue; the page below it is gradient-filled from its own top.
    skin.Attach(tab, 0);
    ASSERT_EQ(skin.SetHeaderLayout(1, 20, kBlue, 255), 1);
    skin.SetPageGradient(2, kRed, 255, kRed, 255);
    PaintTab(skin);
    EXPECT_PIXEL(tab, (POINT{kCentre.x, 5}), kBlue);
    // Row 22 is just below the 20-pixel strip, so it shows the red page.
    EXPECT_PIXEL(tab, (POINT{kCentre.x, 22}), kRed);
}

TEST(TabSkinPage, ItemsDrawInOrderOverThePage) {
    TabWindow window;
    const HWND tab = window.AddTabControl();
    TabSkin skin;
    skin.Attach(tab, 0);
    // Add calls return the new item's 1-based position.
    EXPECT_EQ(skin.AddPictureItem(TabPictureItem{SolidPng(10, 10, kGreen), 10, 10}), 1);
    // A 10 × 10 picture drawn at (15, 15) with a size of 20 × 20. It reaches (33, 33) only if the
    // given size is used rather than the picture's own.
    EXPECT_EQ(skin.AddPictureItem(TabPictureItem{SolidPng(10, 10, kRed), 15, 15, 20, 20}), 2);
    TabTextItem text;
    text.text = L"■■■";
    text.size = 24;
    text.colour = RGB(255, 255, 255);
    text.x = 100;
    text.y = 60;
    text.width = 120;
    text.height = 40;
    EXPECT_EQ(skin.AddTextItem(text), 1);
    text.text = L"第二";
    EXPECT_EQ(skin.AddTextItem(text), 2);
    // A translucent mode-6 gradient behind the items, so the items are seen drawn over a page
    // fill.
    skin.SetPageGradient(6, kBlue, 160, RGB(255, 255, 255), 60);
    PaintTab(skin);
    SaveScreenshot(window.Handle(), L"tab_skin_items");
    EXPECT_PIXEL(tab, (POINT{12, 12}), kGreen);
    EXPECT_PIXEL(tab, (POINT{20, 20}), kRed);   // the later item lies over the earlier one
    EXPECT_PIXEL(tab, (POINT{33, 33}), kRed);   // drawn at its own size
    int bright = 0;
    // Counts pixels on row 72, inside the text box that spans x 100–219 and y 60–99, whose
    // Brightness exceeds 600.
    for (int x = 100; x < 220; ++x) bright += Brightness(BufferPixel(tab, POINT{x, 72})) > 600 ? 1 : 0;
    EXPECT_GT(bright, 10) << "the text item shows";

    EXPECT_EQ(skin.GetPictureItemCount(), 2);
    EXPECT_EQ(skin.GetTextItemCount(), 2);
    // With no argument, GetTextItemText reads item 1.
    EXPECT_EQ(skin.GetTextItemText(), L"■■■");
    EXPECT_EQ(skin.GetTextItemText(2), L"第二");
    text.text = L"换";
    EXPECT_EQ(skin.SetTextItem(2, text), 1);
    EXPECT_EQ(skin.GetTextItemText(2), L"换");
    EXPECT_EQ(skin.SetPictureItem(1, TabPictureItem{SolidPng(10, 10, kBlue), 10, 10}), 1);
    // Without Repaint, only SetPictureItem itself can have marked the page, so seeing blue proves
    // that it does.
    PaintTab(skin, false);  // the change alone marks the page for rebuilding
    EXPECT_PIXEL(tab, (POINT{12, 12}), kBlue);
    EXPECT_EQ(skin.RedrawPictureItem(2), 1);
    EXPECT_EQ(skin.RedrawTextItem(1), 1);

    // Positions out of range are refused.
    EXPECT_EQ(skin.GetTextItemText(0), L"");
    EXPECT_EQ(skin.GetTextItemText(3), L"");
    EXPECT_EQ(skin.SetTextItem(3, text), 0);
    EXPECT_EQ(skin.RedrawTextItem(0), 0);
    EXPECT_EQ(skin.SetPictureItem(3, TabPictureItem{}), 0);
    EXPECT_EQ(skin.RedrawPictureItem(-1), 0);
    EXPECT_EQ(skin.GetPictureItemCount(), 2);
}

TEST(TabSkinPaint, APaintCopiesTheBufferAndRepaintRebuildsIt) {
    TabWindow window;
    const HWND tab = window.AddTabControl();
    TabSkin skin;
    skin.Attach(tab, 1, 5, true);
    PaintTab(skin);
    const TabSkinRecord* record = TabSkinOf(tab);
    // A marker is written straight into the back buffer. A plain paint must copy the buffer
    // unchanged, so the marker reaches the screen.
    SetPixelV(record->back.Dc(), kCentre.x, kCentre.y, kMarker);
    PaintTab(skin, false);
    EXPECT_EQ(PixelOf(tab, kCentre), kMarker);
    // Repaint rebuilds the buffer, which wipes the marker.
    ASSERT_EQ(skin.Repaint(), 1);
    Repaint(tab);
    EXPECT_PRED3(Near, PixelOf(tab, kCentre), kGround, kTolerance);
    // The theme refresh marks every tab skin the same way.
    SetPixelV(record->back.Dc(), kCentre.x, kCentre.y, kMarker);
    // RefreshSkinObjects must wipe the marker in the same way as Repaint.
    RefreshSkinObjects();
    Repaint(tab);
    EXPECT_PRED3(Near, PixelOf(tab, kCentre), kGround, kTolerance);
}

// The page is rebuilt over what lies behind the control at its new size and place.
TEST(TabSkinPaint, SizeAndMoveRebuildThePage) {
    TabWindow window;
    const HWND tab = window.AddTabControl();
    TabSkin skin;
    skin.Attach(tab, 1, 5, true);
    PaintTab(skin);
    // Only the size changes, to 200 × 100, and the position stays.
    SetWindowPos(tab, nullptr, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Repaint(tab);
    EXPECT_EQ(TabSkinOf(tab)->back.Width(), 200);
    // x = 199 is the last column of the new width.
    EXPECT_PIXEL(tab, (POINT{199, 50}), Over(0, 150));  // the outline at the new right edge

    // A red ground to the right of x = 150 in the window; moving there shows it behind the page.
    const HDC ground = window.Record().back.Dc();
    const GdiObject<HBRUSH> red(CreateSolidBrush(kRed));
    const RECT right{150, 0, 2000, 2000};
    // Painting into the window's buffer changes what lies behind the control without going through
    // the skin.
    FillRect(ground, &right, red.Get());
    // At x = 160 the whole control lies over the red area.
    SetWindowPos(tab, nullptr, 160, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_PIXEL(tab, (POINT{100, 50}), kRed);
    EXPECT_PRED3(Near, PixelOf(tab, POINT{100, 50}), kRed, kTolerance);
}

// The page is kept between paints: every setting that changes it shows at the next paint.
TEST(TabSkinPaint, EachSettingShowsAtTheNextPaint) {
    struct Case {
        const char* name;
        // Applied between a full paint and a plain paint, so only the change itself can make it
        // show.
        void (*change)(TabSkin&, HWND);
        POINT at;
        COLORREF colour;
    };
    const Case cases[] = {
        {"gradient", [](TabSkin& s, HWND) { s.SetPageGradient(2, kRed, 255, kRed, 255); }, kCentre, kRed},
        {"header strip", [](TabSkin& s, HWND) { s.SetHeaderLayout(1, 20, kBlue, 255); }, {kCentre.x, 5}, kBlue},
        {"outline colour", [](TabSkin& s, HWND) { s.SetOutlineColour(kRed, 255); }, {0, kCentre.y}, kRed},
        {"background picture", [](TabSkin& s, HWND) { s.SetBackgroundPicture(SolidPng(20, 10, kGreen), 3); },
         kCentre, kGreen},
        {"attached again", [](TabSkin& s, HWND tab) { s.Attach(tab, 2, 5, true, kRed); }, {kCentre.x, kTabHeight / 2},
         Over(kRed, 120)},
        {"picture item", [](TabSkin& s, HWND) { s.AddPictureItem(TabPictureItem{SolidPng(10, 10, kGreen), 10, 10}); },
         {12, 12}, kGreen},
        {"picture item moved away",
         [](TabSkin& s, HWND tab) {
             s.SetPageGradient(2, kBlue, 255, kBlue, 255);
             s.AddPictureItem(TabPictureItem{SolidPng(10, 10, kGreen), 10, 10});
             Repaint(tab);
             // The item was painted at (10, 10) and is then moved to (100, 100). (12, 12) must
             // return to blue, so the old spot is rebuilt rather than drawn over.
             s.SetPictureItem(1, TabPictureItem{SolidPng(10, 10, kGreen), 100, 100});
         },
         {12, 12}, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabWindow window;
        const HWND tab = window.AddTabControl();
        TabSkin skin;
        skin.Attach(tab, 0, 5, true);
        PaintTab(skin);
        c.change(skin, tab);
        PaintTab(skin, false);
        EXPECT_PIXEL(tab, c.at, c.colour);
    }
}

// A move keeps the page and lays it over what lies behind the control at its new place.
TEST(TabSkinPaint, AMoveLaysTheTranslucentPageOverTheNewGround) {
    TabWindow window;
    const HWND tab = window.AddTabControl();
    TabSkin skin;
    skin.Attach(tab, 0);
    skin.SetPageGradient(2, kBlue, 100, kBlue, 100);
    PaintTab(skin);
    EXPECT_PIXEL(tab, kCentre, Over(kBlue, 100));
    const GdiObject<HBRUSH> red(CreateSolidBrush(kRed));
    const RECT right{150, 0, 2000, 2000};
    FillRect(window.Record().back.Dc(), &right, red.Get());
    SetWindowPos(tab, nullptr, 160, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The same translucent blue is now blended over red, so the moved page was laid over the new
    // ground.
    EXPECT_PIXEL(tab, kCentre, Over(kBlue, 100, kRed));
    EXPECT_PRED3(Near, PixelOf(tab, kCentre), Over(kBlue, 100, kRed), kTolerance);
}

TEST(TabSkinOperations, AnUnattachedObjectReturnsItsNotAttachedValues) {
    TabWindow window;
    const HWND tab = window.AddTabControl();
    TabSkin never;
    // Attached once, then left without a window once that window is destroyed.
    TabSkin destroyed;
    destroyed.Attach(tab);
    DestroyWindow(tab);
    for (TabSkin* skin : {&never, &destroyed}) {
        EXPECT_EQ(skin->SetPageGradient(1), 0);
        EXPECT_EQ(skin->SetHeaderLayout(1), 0);
        EXPECT_EQ(skin->Repaint(), 0);
        EXPECT_EQ(skin->SetOutlineColour(kRed), 0);
        EXPECT_EQ(skin->SetHoverHandler(nullptr), 0);
        EXPECT_EQ(skin->SetLeaveHandler(nullptr), 0);
        EXPECT_EQ(skin->SetBackgroundPicture(SolidPng(2, 2, kRed)), 0);
        // Adding calls and count calls give -1 when unattached, and the others give 0.
        EXPECT_EQ(skin->AddAnimation(SolidPng(2, 2, kRed), 0, 0), -1);
        EXPECT_EQ(skin->MoveAnimation(0, 0, 2, 2, 1), 0);
        EXPECT_EQ(skin->StopAnimation(), 0);
        EXPECT_EQ(skin->StartAnimation(), 0);
        EXPECT_EQ(skin->AddPictureItem(TabPictureItem{}), -1);
        EXPECT_EQ(skin->RedrawPictureItem(1), 0);
        EXPECT_EQ(skin->SetPictureItem(1, TabPictureItem{}), 0);
        EXPECT_EQ(skin->GetPictureItemCount(), -1);
        EXPECT_EQ(skin->AddTextItem(TabTextItem{}), -1);
        EXPECT_EQ(skin->GetTextItemCount(), -1);
        EXPECT_EQ(skin->GetTextItemText(), L"");
        EXPECT_EQ(skin->RedrawTextItem(1), 0);
        EXPECT_EQ(skin->SetTextItem(1, TabTextItem{}), 0);
    }
    // The object still reports the window it was attached to after that window is gone.
    EXPECT_EQ(destroyed.GetWindow(), tab);
    EXPECT_EQ(never.Attach(nullptr), 0);
}

TEST(TabSkinTable, DestroyingOneSkinRenumbersTheOthers) {
    TabWindow window;
    // Skins from other fixtures may already be in the table, so numbers are checked relative to
    // before.
    const int before = TabSkinCount();
    const HWND first = window.AddTabControl(RECT{10, 30, 110, 100});
    const HWND second = window.AddTabControl(RECT{120, 30, 220, 100});
    const HWND third = window.AddTabControl(RECT{230, 30, 330, 100});
    TabSkin a, b, c;
    EXPECT_EQ(a.Attach(first), before + 1);
    EXPECT_EQ(b.Attach(second), before + 2);
    EXPECT_EQ(c.Attach(third), before + 3);
    // Attaching the same window again keeps its place in the table.
    EXPECT_EQ(b.Attach(second, 0), before + 2) << "attaching again keeps the number";
    b.AddTextItem(TextItem(L"b"));
    c.AddTextItem(TextItem(L"c"));

    // Destroying the first control removes its entry, and each later skin's number in
    // kPropTabSkinIndex moves down by one.
    DestroyWindow(first);
    EXPECT_EQ(TabSkinCount(), before + 2);
    EXPECT_EQ(NumberProperty(second, kPropTabSkinIndex), before + 1);
    EXPECT_EQ(NumberProperty(third, kPropTabSkinIndex), before + 2);
    // b and c still reach their own items after renumbering.
    EXPECT_EQ(b.GetTextItemText(), L"b");
    EXPECT_EQ(c.GetTextItemText(), L"c");
    EXPECT_EQ(c.Repaint(), 1);
    EXPECT_EQ(a.GetTextItemCount(), -1);
    Repaint(third);
    // The renumbered skin still builds a page when it paints.
    EXPECT_NE(BufferPixel(third, POINT{50, 30}), CLR_INVALID);

    // The control's own procedure is back once it is gone.
    DestroyWindow(second);
    EXPECT_EQ(GetPropW(second, kPropTabSkinOldProc), nullptr);
    EXPECT_EQ(TabSkinCount(), before + 1);
    EXPECT_EQ(NumberProperty(third, kPropTabSkinIndex), before + 1);
}

TEST(TabSkinPageHost, ControlsOnThePageAreSkinnedAndPaintOverThePage) {
    TabWindow other, window;
    const HWND plain = other.AddTabControl();
    const HWND host = window.AddTabControl(kTabRect, true);
    TabSkin withoutChildren, skin;
    withoutChildren.Attach(plain);
    // A tab with no child controls gets no page-host mark and no engine skinning.
    EXPECT_EQ(GetPropW(plain, kPropTabHostsPage), nullptr);
    EXPECT_FALSE(TabSkinOf(plain)->engineSkinned);

    skin.Attach(host, 0);
    skin.SetPageGradient(1, kRed, 255, kRed, 255);
    PaintTab(skin);
    const HWND button = GetWindow(host, GW_CHILD);
    EXPECT_EQ(NumberProperty(host, kPropTabHostsPage), 1);
    EXPECT_TRUE(TabSkinOf(host)->engineSkinned);
    // The button is skinned as owned by the window's skin.
    EXPECT_EQ(NumberProperty(button, kPropOwnerIndex), NumberProperty(window.Handle(), kPropSkinIndex));
    // What lies behind the button is the red page, not the window's grey ground.
    const HDC behind = TakeBackgroundSnapshot(button, RECT{0, 0, 4, 4});
    ASSERT_NE(behind, nullptr);
    EXPECT_PRED3(Near, GetPixel(behind, 1, 1), kRed, kTolerance) << Hex(GetPixel(behind, 1, 1));
    ReleaseBackgroundSnapshot(behind);
    // The page outlives the container procedure beneath it: destroying tears both down.
    DestroyWindow(host);
    EXPECT_EQ(TabSkinOf(host), nullptr);
}

// The handlers are lambdas without captures, so they count through globals.
int gHovers = 0;
int gLeaves = 0;

TEST(TabSkinMouse, HoverAndLeaveRunTheirHandlers) {
    TabWindow window;
    const HWND tab = window.AddTabControl();
    TabSkin skin;
    skin.Attach(tab);
    EXPECT_EQ(skin.SetHoverHandler([](std::span<const std::int32_t>) { ++gHovers; }), 1);
    // Each leave call adds 1 plus its argument count, so gLeaves == 1 shows the leave came with no
    // arguments.
    EXPECT_EQ(skin.SetLeaveHandler([](std::span<const std::int32_t> arguments) { gLeaves += 1 + static_cast<int>(arguments.size()); }), 1);
    SendMessageW(tab, WM_MOUSEHOVER, 0, 0);
    // Hover sets the tracking flag and leave clears it.
    EXPECT_TRUE(TabSkinOf(tab)->tracking);
    SendMessageW(tab, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(TabSkinOf(tab)->tracking);
    EXPECT_EQ(gHovers, 1);
    EXPECT_EQ(gLeaves, 1);
    SendMessageW(tab, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // The button-down flag follows the left button from down to up.
    EXPECT_TRUE(TabSkinOf(tab)->buttonDown);
    SendMessageW(tab, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(TabSkinOf(tab)->buttonDown);
}

TEST(TabSkinLeaks, AttachPaintAndDestroyHoldNothing) {
    TabWindow window;
    auto cycle = [&] {
        const HWND tab = window.AddTabControl();
        TabSkin skin;
        skin.Attach(tab, 1, 5, true, 0, SolidPng(8, 8, kGreen), 4);
        skin.SetPageGradient(5, kRed, 200, kBlue, 200);
        skin.AddTextItem(TextItem(L"文字"));
        skin.AddPictureItem(TabPictureItem{SolidPng(8, 8, kRed), 4, 4});
        PaintTab(skin);
        PaintTab(skin, false);
        DestroyWindow(tab);
    };
    // The three warm-up cycles come before the baseline is taken.
    for (int i = 0; i < 3; ++i) cycle();  // the library's caches fill up first
    const DWORD gdi = GdiObjectCount();
    for (int i = 0; i < 30; ++i) cycle();
    // Over 30 cycles, a leak of even one object per cycle would exceed the allowance of 3.
    EXPECT_LE(GdiObjectCount(), gdi + 3);
}

}  // namespace
}  // namespace lumbra::test
