// What the container skins paint at a few telling points over a ground of one known colour,
// and that painting them again and again holds no GDI object.
#include "tests/controls/container/container_fixture.h"
#include "controls/container/container_painter.h"
#include "controls/container/container_registration.h"
#include "controls/container/toolbar_icon.h"
#include "draw/gdi_handles.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"
#include "gdi_object_count.h"
#include "screenshot.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <utility>

namespace lumbra::test {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
// The right half of the toolbar icon; GreyPixel maps exactly this colour to 0, and the
// disabled-icon tests expect that part to show the ground.
constexpr COLORREF kGrey = RGB(128, 128, 128);

// The x range of the caption's ink in the caption band of a group box, or {-1, -1}.
std::pair<int, int> CaptionInk(HWND box, int width) {
    // Columns are scanned left to right, and a column counts as ink when any of rows 1 to 15 has
    // brightness under 120; first is the leftmost such column and last the rightmost, and both
    // stay -1 when none qualifies.
    int first = -1, last = -1;
    WindowDC dc(box);
    for (int x = 0; x < width; ++x) {
        for (int y = 1; y < 16; ++y) {
            if (Brightness(GetPixel(dc.Get(), x, y)) < 120) {
                if (first < 0) first = x;
                last = x;
                // One dark pixel is enough for the column, so the rest of its rows are not read.
                break;
            }
        }
    }
    return {first, last};
}

TEST(GroupBoxLook, CaptionPlacementFollowsTheAlignmentBits) {
    struct Case {
        DWORD alignment;
        int left;  // expected caption left for a 200-wide box and 40-wide text
    };
    // For a 200-wide box and 40-wide text: BS_LEFT puts the caption at the 10-pixel inset,
    // BS_CENTER at (200 - 40) / 2 = 80, and BS_RIGHT at 200 - 40 - 10 = 150; with no alignment bit
    // the expected left is the same 150 as BS_RIGHT.
    const Case cases[] = {{0, 150}, {BS_RIGHT, 150}, {BS_LEFT, 10}, {BS_CENTER, 80}};
    for (const Case& c : cases) {
        EXPECT_EQ(GroupBoxCaptionLeft(BS_GROUPBOX | c.alignment, 200, 40), c.left) << "alignment " << c.alignment;
    }

    // The rule is then checked on real boxes 240 wide, where the painted ink and the frame line
    // around it can be sampled.
    constexpr int kWidth = 240;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << c.alignment);
        HWND box = nullptr;
        // Each case builds its own window, so one alignment's painting cannot leak into the next
        // case's pixels.
        SkinnedTestWindow w(ContainerWindow([&](HWND window) {
            box = MakeChild(window, WC_BUTTONW, L"标题", BS_GROUPBOX | c.alignment, {10, 40, 10 + kWidth, 200});
        }));
        // The box is registered after the window is skinned, and every container test here
        // requires a result of 1 before it paints.
        ASSERT_EQ(RegisterContainer(box), 1);
        Repaint(box);
        const auto [first, last] = CaptionInk(box, kWidth);
        ASSERT_GE(first, 0) << "the caption shows";
        // A left caption's ink starts 10 to 16 pixels in, which leaves room for the text's leading
        // blank columns.
        if (c.alignment == BS_LEFT) {
            EXPECT_GE(first, 10);
            EXPECT_LE(first, 16);
            // The frame line under the caption's edge gave way to the ground.
            EXPECT_TRUE(Near(PixelOf(box, {10, 5}), kGround, 6)) << Hex(PixelOf(box, {10, 5}));
        } else if (c.alignment == BS_CENTER) {
            // A centred caption's ink midpoint must lie within 3 pixels of 120, half of the
            // 240-pixel width.
            EXPECT_LE(std::abs((first + last) / 2 - kWidth / 2), 3) << first << ".." << last;
        } else {
            // A right-aligned or unaligned caption ends 10 to 16 pixels before the right edge, so
            // last falls between 224 and 230; column 229 on row 5 must then show the ground, not
            // the frame line.
            EXPECT_LE(last, kWidth - 10);
            EXPECT_GE(last, kWidth - 16);
            EXPECT_TRUE(Near(PixelOf(box, {kWidth - 11, 5}), kGround, 6)) << Hex(PixelOf(box, {kWidth - 11, 5}));
        }
        // Below the caption band the frame runs on: dark line at 5, light line at 6.
        const int clear = c.alignment == BS_LEFT ? kWidth - 40 : 40;
        // The column named clear lies away from the caption: 200 for a left caption, and 40
        // otherwise, which is left of both a centred and a right caption.
        EXPECT_LT(GetRValue(PixelOf(box, {clear, 5})), 95) << Hex(PixelOf(box, {clear, 5}));
        EXPECT_GT(GetRValue(PixelOf(box, {clear, 6})), 130) << Hex(PixelOf(box, {clear, 6}));
        // Row 80 at the middle is inside the frame, and with no fill registered it must match the
        // ground within 3.
        EXPECT_TRUE(Near(PixelOf(box, {kWidth / 2, 80}), kGround, 3)) << "no fill asked for";
    }
}

// The native group box draws itself when it is enabled, disabled or given a text; the skin's look
// must come back every time.
TEST(GroupBoxLook, StaysSkinnedWhenItsStateChanges) {
    HWND box = nullptr;
    SkinnedTestWindow w(ContainerWindow([&](HWND window) {
        box = MakeChild(window, WC_BUTTONW, L"标题", BS_GROUPBOX | BS_LEFT, {10, 40, 250, 200});
    }));
    ASSERT_EQ(RegisterContainer(box), 1);
    Repaint(box);
    // Settle gives pending paints time to arrive before the three checks: dark frame at row 5,
    // light line at row 6, and the interior still the ground colour.
    const auto skinned = [&] {
        Settle(100);
        return GetRValue(PixelOf(box, {200, 5})) < 95 && GetRValue(PixelOf(box, {200, 6})) > 130 &&
               Near(PixelOf(box, {120, 80}), kGround, 3);
    };
    ASSERT_TRUE(skinned());
    EnableWindow(box, FALSE);
    EXPECT_TRUE(skinned()) << "after disabling";
    EnableWindow(box, TRUE);
    EXPECT_TRUE(skinned()) << "after enabling";
    SetWindowTextW(box, L"新标题");
    EXPECT_TRUE(skinned()) << "after a new text";
    // Clearing the hide-accelerators cue is one more state change the native box may answer by
    // drawing itself.
    SendMessageW(box, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL), 0);
    EXPECT_TRUE(skinned()) << "after a keyboard-cue change";
}

// The controls inside are skinned in turn: the container hands its owner-drawn button to the
// button skin, which lightens the ground.
TEST(GroupBoxLook, ControlInsideIsPaintedByItsSkin) {
    HWND box = nullptr, push = nullptr;
    SkinnedTestWindow w(ContainerWindow([&](HWND window) {
        box = MakeChild(window, WC_BUTTONW, L"分组", BS_GROUPBOX, {10, 40, 250, 200});
        push = MakeChild(box, WC_BUTTONW, L"确定", BS_PUSHBUTTON, {20, 30, 140, 54});
    }));
    ASSERT_EQ(RegisterContainer(box), 1);
    Repaint(box);
    // The button is repainted after the box, so its own paint is the last to reach the sampled
    // pixel at 10,18.
    Repaint(push);
    const COLORREF body = PixelOf(push, {10, 18});
    // The face must be brighter in total than the ground's three channels of 100, and with redness
    // within 4 it is a lightened grey, not the accent.
    EXPECT_GT(Brightness(body), 3 * 100) << Hex(body);
    EXPECT_LE(std::abs(Redness(body)), 4) << Hex(body);
}

TEST(PanelLook, FillAndTwoToneFrame) {
    struct Case {
        BYTE alpha;
        COLORREF middle;
    };
    // The expected middles blend RGB(200, 0, 0) over the ground of 100 per channel: at alpha 255
    // the fill alone; at 128, about half of each, so 200/2 + 100/2 = 150 red and 0/2 + 100/2 = 50
    // green and blue; at 0, only the ground.
    const Case cases[] = {{255, RGB(200, 0, 0)}, {128, RGB(150, 50, 50)}, {0, kGround}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alpha " << int{c.alpha});
        HWND panel = nullptr;
        SkinnedTestWindow w(ContainerWindow([&](HWND window) {
            panel = MakeChild(window, WC_STATICW, L"", 0, {20, 40, 220, 140});
        }));
        ASSERT_EQ(RegisterContainer(panel, true, RGB(200, 0, 0), c.alpha, true), 1);
        Repaint(panel);
        const COLORREF middle = PixelOf(panel, {100, 50});
        EXPECT_TRUE(Near(middle, c.middle, 4)) << Hex(middle);
        // Row 0 must be darker than the middle, and row 1 must have at least 30 more green than
        // the middle, which gives the light inner line against both a red and a grey middle.
        const COLORREF edge = PixelOf(panel, {100, 0}), inner = PixelOf(panel, {100, 1});
        EXPECT_LT(Brightness(edge), Brightness(middle) - 20) << Hex(edge);
        EXPECT_GT(GetGValue(inner), GetGValue(middle) + 30) << Hex(inner);
    }
}

TEST(PanelLook, MoveRepaintsOnlyATranslucentFill) {
    for (const BYTE alpha : {BYTE{255}, BYTE{100}}) {
        HWND panel = nullptr;
        SkinnedTestWindow w(ContainerWindow([&](HWND window) {
            panel = MakeChild(window, WC_STATICW, L"", 0, {20, 40, 220, 140});
        }));
        ASSERT_EQ(RegisterContainer(panel, true, RGB(0, 0, 200), alpha), 1);
        // UpdateWindow empties the update region first, so the assertion that follows proves the
        // panel starts with nothing to paint.
        UpdateWindow(panel);
        ASSERT_FALSE(GetUpdateRect(panel, nullptr, FALSE));
        // WM_MOVE is sent directly, with no real move, so any update region afterwards comes from
        // the skin's handling of it; only the alpha 100 fill must invalidate, and the opaque one
        // must not.
        SendMessageW(panel, WM_MOVE, 0, MAKELPARAM(21, 40));
        EXPECT_EQ(GetUpdateRect(panel, nullptr, FALSE) != FALSE, alpha != 255) << "alpha " << int{alpha};
    }
}

// After the first paint, a container repaints through its frame DC and has its transparent
// children paint again over the new background; the others keep what they show.
TEST(PanelLook, RepaintLetsTransparentChildrenPaintAgain) {
    HWND panel = nullptr, clear = nullptr, solid = nullptr;
    SkinnedTestWindow w(ContainerWindow([&](HWND window) {
        // Clipping its children, so that invalidating the panel alone leaves them valid.
        panel = MakeChild(window, WC_STATICW, L"", WS_CLIPCHILDREN, {20, 40, 320, 240});
        clear = MakeChild(panel, WC_STATICW, L"透明", 0, {10, 10, 110, 40}, WS_EX_TRANSPARENT);
        solid = MakeChild(panel, WC_STATICW, L"实心", 0, {10, 60, 110, 90});
    }));
    ASSERT_EQ(RegisterContainer(panel, true, 0, std::nullopt, true), 1);
    // A full first paint of the panel and its children clears needsFullPaint, so the next paint
    // takes the repaint path this test is about.
    RedrawWindow(panel, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ASSERT_FALSE(w.Record().containers[0].needsFullPaint);
    // Only the panel is invalidated and updated without its children, so an invalid region on a
    // child can only come from the repaint itself: the WS_EX_TRANSPARENT child must be invalid and
    // the solid one left alone.
    InvalidateRect(panel, nullptr, FALSE);
    RedrawWindow(panel, nullptr, nullptr, RDW_UPDATENOW | RDW_NOCHILDREN);
    EXPECT_TRUE(GetUpdateRect(clear, nullptr, FALSE));
    EXPECT_FALSE(GetUpdateRect(solid, nullptr, FALSE));
}

// Tabs along the top and along the bottom: the page frame, and the selected tab's outline
// (black α120) darker than the other's (black α70) on the edge away from the page.
TEST(TabControlLook, PageFrameAndSelectedTab) {
    for (const DWORD side : {DWORD{0}, DWORD{TCS_BOTTOM}}) {
        SCOPED_TRACE(testing::Message() << "style " << side);
        HWND tabs = nullptr;
        SkinnedTestWindow w(ContainerWindow([&](HWND window) {
            tabs = MakeChild(window, WC_TABCONTROLW, L"", side, {20, 40, 320, 240});
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<wchar_t*>(L"第一页");
            SendMessageW(tabs, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
            item.pszText = const_cast<wchar_t*>(L"第二页");
            SendMessageW(tabs, TCM_INSERTITEMW, 1, reinterpret_cast<LPARAM>(&item));
        }));
        ASSERT_EQ(RegisterContainer(tabs, true, 0, std::nullopt, false), 1);
        Repaint(tabs);
        RECT first{}, second{}, client{};
        SendMessageW(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
        SendMessageW(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
        GetClientRect(tabs, &client);
        // The sampled row is inside the page: for bottom tabs, halfway down to the first tab's
        // top; for top tabs, halfway between the tab's bottom and the client's bottom.
        const int middle = side ? first.top / 2 : (first.bottom + client.bottom) / 2;
        EXPECT_LT(GetRValue(PixelOf(tabs, {0, middle})), 80) << "dark page edge";
        EXPECT_GT(GetRValue(PixelOf(tabs, {1, middle})), 150) << "light line inside it";
        EXPECT_TRUE(Near(PixelOf(tabs, {client.right / 2, middle}), kGround, 3));
        // The far edge is the tab's top row when the tabs are on top and its bottom row when they
        // are at the bottom.
        const auto farEdge = [&](const RECT& r) {
            return PixelOf(tabs, {(r.left + r.right) / 2, static_cast<int>(side ? r.bottom - 1 : r.top)});
        };
        // Tab 0 is selected after the inserts, so its outline must be at least 30 darker than tab
        // 1's.
        EXPECT_LT(Brightness(farEdge(first)) + 30, Brightness(farEdge(second)))
            << Hex(farEdge(first)) << " " << Hex(farEdge(second));
    }
}

// A repaint of an unchanged tab control copies its last paint: each change of what the tabs show
// must still reach the screen, and undoing it bring back the first picture.
TEST(TabControlLook, EachChangeOfTheTabsShowsAtTheNextPaint) {
    HWND tabs = nullptr;
    const auto insert = [&](int index, const wchar_t* text) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(text);
        SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    };
    SkinnedTestWindow w(ContainerWindow([&](HWND window) {
        tabs = MakeChild(window, WC_TABCONTROLW, L"", 0, {20, 40, 320, 240});
        insert(0, L"第一页");
        insert(1, L"第二页");
    }));
    ASSERT_EQ(RegisterContainer(tabs, true, 0, std::nullopt, false), 1);
    // Each picture is a repaint followed by a screen capture of the tab control, so two pictures
    // are compared pixel for pixel.
    const auto picture = [&] {
        Repaint(tabs);
        return CaptureScreen(tabs).pixels;
    };
    const auto rename = [&](const wchar_t* text) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(text);
        SendMessageW(tabs, TCM_SETITEMW, 1, reinterpret_cast<LPARAM>(&item));
    };
    const std::vector<uint32_t> first = picture();
    ASSERT_FALSE(first.empty());
    // An unchanged repaint, which copies the last paint, must match the first picture exactly.
    EXPECT_EQ(picture(), first) << "painted again unchanged";
    struct Change {
        const char* what;
        std::function<void()> make, undo;
    };
    const Change changes[] = {
        {"another tab selected", [&] { SendMessageW(tabs, TCM_SETCURSEL, 1, 0); },
         [&] { SendMessageW(tabs, TCM_SETCURSEL, 0, 0); }},
        {"a tab renamed", [&] { rename(L"第三页"); }, [&] { rename(L"第二页"); }},
        {"a tab added", [&] { insert(2, L"第四页"); }, [&] { SendMessageW(tabs, TCM_DELETEITEM, 2, 0); }},
        {"disabled", [&] { EnableWindow(tabs, FALSE); }, [&] { EnableWindow(tabs, TRUE); }},
        {"another text colour", [&] { SetEngineProperty(tabs, kPropTextColour, reinterpret_cast<HANDLE>(0x0000FF)); },
         [&] { SetEngineProperty(tabs, kPropTextColour, nullptr); }},
    };
    // Each change must alter the picture, and undoing it must restore the first picture exactly; a
    // repaint that kept copying the earlier paint would fail the first check.
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.make();
        EXPECT_NE(picture(), first);
        c.undo();
        EXPECT_EQ(picture(), first);
    }
}

TEST(GreyIcon, PixelRule) {
    struct Case {
        COLORREF in;
        BYTE state;
        COLORREF out;
    };
    // The grey level is the channel average, so red 255,0,0 gives 255/3 = 85; indeterminate adds
    // 20 to red, giving 105, and is capped at 255, so 255,255,254 averages to 254 and its red
    // stays 255. Mid grey 128 counts as transparent and maps to 0, as black does.
    const Case cases[] = {
        {RGB(255, 0, 0), 0, RGB(85, 85, 85)},
        {RGB(255, 0, 0), TBSTATE_INDETERMINATE, RGB(105, 85, 85)},
        {RGB(128, 128, 128), 0, 0},  // grey already: transparent
        {0, 0, 0},
        {RGB(255, 255, 254), TBSTATE_INDETERMINATE, RGB(255, 254, 254)},  // no wrap-round
    };
    for (const Case& c : cases) EXPECT_EQ(GreyPixel(c.in, c.state), c.out) << Hex(c.in);
}

// A 16 × 16 picture: red left half, grey right half.
ScopedBitmap HalfRedHalfGrey() {
    WindowDC screen(nullptr);
    ScopedBitmap picture(CreateCompatibleBitmap(screen.Get(), 16, 16));
    MemoryDC dc(screen.Get());
    // The selection is declared after the DC, so it is undone first when the function returns,
    // before the DC goes.
    ScopedSelection selected(dc.Get(), picture.Get());
    GdiObject<HBRUSH> red(CreateSolidBrush(kRed)), grey(CreateSolidBrush(kGrey));
    const RECT left{0, 0, 8, 16}, right{8, 0, 16, 16};
    FillRect(dc.Get(), &left, red.Get());
    FillRect(dc.Get(), &right, grey.Get());
    return picture;
}

class ToolbarLook : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a fresh list holding one 16 × 16 image, and every toolbar button uses it;
        // TearDown destroys the list after the test's skinned window, which is local to the test
        // body, is gone.
        images_ = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1);
        const ScopedBitmap picture = HalfRedHalfGrey();
        ImageList_Add(images_, picture.Get(), nullptr);
    }
    void TearDown() override { ImageList_Destroy(images_); }

    // Enabled, disabled, indeterminate.
    HWND MakeToolbar(HWND window) const {
        const HWND toolbar = MakeChild(window, TOOLBARCLASSNAMEW, L"", CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER,
                                       {10, 40, 300, 76});
        // The toolbar must be told the TBBUTTON size before any buttons are added.
        SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
        SendMessageW(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_));
        TBBUTTON buttons[3] = {};
        // Commands 10, 11 and 12 go to an enabled, a disabled (state 0) and an enabled
        // indeterminate button, in that order.
        const BYTE states[3] = {TBSTATE_ENABLED, 0, TBSTATE_ENABLED | TBSTATE_INDETERMINATE};
        for (int i = 0; i < 3; ++i) {
            buttons[i].iBitmap = 0;
            buttons[i].idCommand = 10 + i;
            buttons[i].fsState = states[i];
            buttons[i].fsStyle = BTNS_BUTTON;
        }
        SendMessageW(toolbar, TB_ADDBUTTONSW, 3, reinterpret_cast<LPARAM>(buttons));
        return toolbar;
    }
    // The icon's top-left corner in button index.
    static POINT IconOf(HWND toolbar, int index) {
        RECT rect{};
        SendMessageW(toolbar, TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
        // This assumes the 16-pixel icon is centred across the button and sits 2 pixels below its
        // top.
        return POINT{rect.left + (rect.right - rect.left - 16) / 2, rect.top + 2};
    }

    HIMAGELIST images_ = nullptr;
};

TEST_F(ToolbarLook, DisabledButtonShowsItsIconGreyWithGreyPartsClear) {
    HWND toolbar = nullptr;
    SkinnedTestWindow w(ContainerWindow([&](HWND window) { toolbar = MakeToolbar(window); }));
    Repaint(toolbar);
    const POINT enabled = IconOf(toolbar, 0), disabled = IconOf(toolbar, 1), indeterminate = IconOf(toolbar, 2);
    // Row 8 is the icon's middle row; dx 3 falls in its red half and dx 12 in its grey half.
    auto at = [&](POINT icon, int dx) { return PixelOf(toolbar, {icon.x + dx, icon.y + 8}); };
    EXPECT_TRUE(Near(at(enabled, 3), kRed, 8)) << Hex(at(enabled, 3));
    EXPECT_TRUE(Near(at(enabled, 12), kGrey, 8)) << Hex(at(enabled, 12));
    // Disabled red becomes the average grey 85, and the grey half, made transparent by the rule,
    // lets the ground show through.
    EXPECT_TRUE(Near(at(disabled, 3), RGB(85, 85, 85), 4)) << Hex(at(disabled, 3));
    EXPECT_TRUE(Near(at(disabled, 12), kGround, 4)) << Hex(at(disabled, 12));
    // Indeterminate follows the same rule with 20 more red, which gives 105,85,85.
    EXPECT_TRUE(Near(at(indeterminate, 3), RGB(105, 85, 85), 4)) << Hex(at(indeterminate, 3));
    EXPECT_TRUE(Near(at(indeterminate, 12), kGround, 4)) << Hex(at(indeterminate, 12));
}

// A 16 × 16 picture in one colour.
ScopedBitmap Plain(COLORREF colour) {
    WindowDC screen(nullptr);
    ScopedBitmap picture(CreateCompatibleBitmap(screen.Get(), 16, 16));
    MemoryDC dc(screen.Get());
    ScopedSelection selected(dc.Get(), picture.Get());
    GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    const RECT all{0, 0, 16, 16};
    FillRect(dc.Get(), &all, brush.Get());
    return picture;
}

// The buttons' pictures are kept between paints: a picture changed in the same list, or another
// list, shows at the next paint all the same.
TEST_F(ToolbarLook, APictureChangedInItsListShowsAtTheNextPaint) {
    HWND toolbar = nullptr;
    SkinnedTestWindow w(ContainerWindow([&](HWND window) { toolbar = MakeToolbar(window); }));
    Repaint(toolbar);
    const POINT icon = IconOf(toolbar, 0);
    auto left = [&] { return PixelOf(toolbar, {icon.x + 3, icon.y + 8}); };
    ASSERT_TRUE(Near(left(), kRed, 8)) << Hex(left());

    constexpr COLORREF kBlue = RGB(0, 0, 255), kGreen = RGB(0, 160, 0);
    const ScopedBitmap blue = Plain(kBlue);
    // The picture changes in place, at index 0 of the same list, with no new handle for the
    // toolbar to notice.
    ASSERT_TRUE(ImageList_Replace(images_, 0, blue.Get(), nullptr));
    Repaint(toolbar);
    EXPECT_TRUE(Near(left(), kBlue, 8)) << "replaced in the same list: " << Hex(left());

    const HIMAGELIST other = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1);
    const ScopedBitmap green = Plain(kGreen);
    ImageList_Add(other, green.Get(), nullptr);
    // The new list is both sent to the toolbar and stored under kPropBackgroundBitmap, and both
    // are set back before the list is destroyed, so the toolbar never holds a destroyed list.
    const auto before =
        reinterpret_cast<HIMAGELIST>(SendMessageW(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(other)));
    SetEngineProperty(toolbar, kPropBackgroundBitmap, other);
    Repaint(toolbar);
    EXPECT_TRUE(Near(left(), kGreen, 8)) << "another list: " << Hex(left());
    SendMessageW(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(before));
    SetEngineProperty(toolbar, kPropBackgroundBitmap, before);
    ImageList_Destroy(other);
}

TEST_F(ToolbarLook, CheckedButtonShowsTheAccent) {
    HWND toolbar = nullptr;
    SkinnedTestWindow w(ContainerWindow([&](HWND window) { toolbar = MakeToolbar(window); }));
    // Command 10 is the first button, which this makes checked as well as enabled.
    SendMessageW(toolbar, TB_SETSTATE, 10, MAKELONG(TBSTATE_ENABLED | TBSTATE_CHECKED, 0));
    Repaint(toolbar);
    RECT rect{};
    SendMessageW(toolbar, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect));
    // The sample is 2 pixels inside the button's left edge on its middle row, where the check must
    // show as red.
    const COLORREF rim = PixelOf(toolbar, {rect.left + 2, (rect.top + rect.bottom) / 2});
    EXPECT_GT(Redness(rim), 10) << Hex(rim);
    // The sample sits just left of the disabled second button's icon, on the same row.
    const COLORREF plain = PixelOf(toolbar, {IconOf(toolbar, 1).x - 1, (rect.top + rect.bottom) / 2});
    EXPECT_TRUE(Near(plain, kGround, 3)) << "an unchecked, cold button has no face: " << Hex(plain);
}

TEST_F(ToolbarLook, DropDownButtonShowsItsArrow) {
    HWND toolbar = nullptr;
    SkinnedTestWindow w(ContainerWindow([&](HWND window) {
        toolbar = MakeToolbar(window);
        // Drop-down arrows are drawn only with this extended style set, and it is set before the
        // button is added.
        SendMessageW(toolbar, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
        TBBUTTON drop{};
        drop.iBitmap = 0;
        drop.idCommand = 20;
        drop.fsState = TBSTATE_ENABLED;
        drop.fsStyle = BTNS_DROPDOWN;
        SendMessageW(toolbar, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&drop));
    }));
    Repaint(toolbar);
    RECT rect{};
    // Index 3 is the drop-down button, added after the three that MakeToolbar makes.
    SendMessageW(toolbar, TB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&rect));
    // The arrow's widest row, black, 8 pixels in from the right edge.
    const COLORREF arrow = PixelOf(toolbar, {rect.right - 5, rect.top + (rect.bottom - rect.top - 4) / 2});
    EXPECT_LT(Brightness(arrow), 90) << Hex(arrow);
}

TEST_F(ToolbarLook, RepaintingHoldsNoGdiObject) {
    HWND toolbar = nullptr, box = nullptr, tabs = nullptr, panel = nullptr;
    SkinnedTestWindow w(ContainerWindow([&](HWND window) {
        toolbar = MakeToolbar(window);
        box = MakeChild(window, WC_BUTTONW, L"分组", BS_GROUPBOX | BS_CENTER, {10, 90, 200, 200});
        tabs = MakeChild(window, WC_TABCONTROLW, L"", 0, {210, 90, 400, 200});
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(L"页");
        SendMessageW(tabs, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        panel = MakeChild(window, WC_STATICW, L"", 0, {10, 210, 200, 300});
    }));
    // Three of the containers are registered with translucent fills, and the toolbar is left
    // unregistered.
    RegisterContainer(box, true, RGB(255, 255, 255), 100);
    RegisterContainer(tabs, true, RGB(255, 255, 255), 100);
    RegisterContainer(panel, true, RGB(0, 0, 255), 60, true);
    const auto round = [&] {
        for (HWND window : {toolbar, box, tabs, panel}) Repaint(window);
    };
    // Twenty warm-up rounds and a settle come first, so whatever the first paints create is
    // counted in before and is not taken for a leak.
    for (int i = 0; i < 20; ++i) round();
    Settle(100);
    EXPECT_FALSE(SaveScreenshot(w.Handle(), L"controls_containers").empty());
    const DWORD before = GdiObjectCount();
    for (int i = 0; i < 200; ++i) round();
    // Two hundred more rounds may add at most 2 GDI objects, which leaves room for a little noise
    // but not for one object per paint.
    EXPECT_LE(GdiObjectCount(), before + 2);

    // Time of one full repaint per container kind, for the notes.
    const std::pair<const char*, HWND> kinds[] = {{"toolbar", toolbar}, {"group box", box}, {"tab control", tabs},
                                                  {"panel", panel}};
    for (const auto& [name, window] : kinds) {
        // GetTickCount is coarse, so the time is taken over 200 repaints and divided; it is
        // printed only and never asserted.
        const DWORD start = GetTickCount();
        for (int n = 0; n < 200; ++n) Repaint(window);
        std::printf("repaint of the %s: %.2f ms\n", name, (GetTickCount() - start) / 200.0);
    }
}

}  // namespace
}  // namespace lumbra::test
