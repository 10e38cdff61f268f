// The simulated bars of a skinned list follow the view however it scrolls.
#include "controls/list/list_entry.h"
#include "tests/controls/list/list_fixture.h"
#include "window_pixels.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

namespace lumbra::test {
namespace {

class ListScrolling : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 200; ++i) SendMessageW(List(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"row"));
        w.Redraw();
    }
    HWND List() const { return w.Child(0); }
    const ListEntry& Entry() const { return *ListOf(List()); }
    LONG ThumbTop() const { return Entry().verticalParts.thumb.top; }

    ListWindow w{{{WC_LISTBOXW, WS_VSCROLL | WS_BORDER | LBS_NOINTEGRALHEIGHT, {20, 20, 220, 220}}}, Translucent::kYes};
};

TEST_F(ListScrolling, OverlayCoversTheNativeBar) {
    ASSERT_NE(Entry().verticalOverlay, nullptr);
    EXPECT_TRUE(IsWindowVisible(Entry().verticalOverlay));
    EXPECT_FALSE(IsWindowVisible(Entry().horizontalOverlay));
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    ASSERT_TRUE(GetScrollBarInfo(List(), OBJID_VSCROLL, &bar));
    RECT overlay{};
    GetWindowRect(Entry().verticalOverlay, &overlay);
    EXPECT_EQ(overlay.left, bar.rcScrollBar.left);
    EXPECT_EQ(overlay.top, bar.rcScrollBar.top);
}

// A scroll message, the wheel and held arrow keys each leave the thumb where the view now is.
TEST_F(ListScrolling, ThumbFollowsEveryWayOfScrolling) {
    const LONG top = ThumbTop();
    SendMessageW(List(), WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_GT(ThumbTop(), top + 50);

    SendMessageW(List(), WM_VSCROLL, SB_TOP, 0);
    const LONG before = ThumbTop();
    POINT inside{50, 50};
    ClientToScreen(List(), &inside);
    for (int i = 0; i < 10; ++i) SendMessageW(List(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(inside.x, inside.y));
    EXPECT_GT(ThumbTop(), before);

    SendMessageW(List(), WM_VSCROLL, SB_TOP, 0);
    SendMessageW(List(), LB_SETCURSEL, 0, 0);
    const LONG atTop = ThumbTop();
    // After each key the thumb is what a fresh paint of the bar shows, not one step behind.
    int stale = 0;
    for (int i = 0; i < 60; ++i) {
        SendMessageW(List(), WM_KEYDOWN, VK_DOWN, 0);
        const LONG shown = ThumbTop();
        PaintScrollOverlay(List(), ScrollBarSide::kVertical, kScrollNone);
        stale += shown != ThumbTop();
    }
    EXPECT_EQ(stale, 0);
    EXPECT_TRUE(Entry().keyScrolling);
    EXPECT_GT(ThumbTop(), atTop);
    SendMessageW(List(), WM_KEYUP, VK_DOWN, 0);
    EXPECT_FALSE(Entry().keyScrolling);
}

// A click on the overlay's down arrow reaches the native bar under it: the list scrolls and
// stays shown with its overlay over the bar.
TEST_F(ListScrolling, AClickOnTheDownArrowScrolls) {
    Settle(60);
    RECT arrow{};
    GetWindowRect(Entry().verticalOverlay, &arrow);
    ASSERT_EQ(SendMessageW(List(), LB_GETTOPINDEX, 0, 0), 0);
    ClickAt({(arrow.left + arrow.right) / 2, arrow.bottom - 6});
    Settle(200);
    EXPECT_GT(SendMessageW(List(), LB_GETTOPINDEX, 0, 0), 0);
    EXPECT_TRUE(IsWindowVisible(List()));
    EXPECT_TRUE(IsWindowVisible(Entry().verticalOverlay));
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 5, GetSystemMetrics(SM_CYSCREEN) - 5);
}

// A bar left without its overlay is the platform's own: it draws where the view now is.
TEST_F(ListScrolling, ABarWithoutItsOverlayFollowsTheView) {
    ListEntry& entry = *ListOf(List());
    DestroyWindow(entry.verticalOverlay);
    entry.verticalOverlay = nullptr;
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    ASSERT_TRUE(GetScrollBarInfo(List(), OBJID_VSCROLL, &bar));
    RECT window{};
    GetWindowRect(List(), &window);
    const POINT thumb{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2 - window.left,
                      bar.rcScrollBar.top - window.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2};
    MarkWindowPixel(List(), thumb);
    SendMessageW(List(), WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_NE(WindowPixelOf(List(), thumb), kMarker);
}

ListWindow ReportList() {
    return ListWindow{{{WC_LISTVIEWW, LVS_REPORT, {20, 20, 240, 160}, L"", WS_EX_CLIENTEDGE}}, Translucent::kYes};
}

void FillReport(const ListWindow& w, int columnWidth) {
    AddColumn(w.Child(0), columnWidth, L"标题");
    for (int i = 0; i < 100; ++i) {
        const std::wstring text = L"Row " + std::to_wstring(i);
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = const_cast<wchar_t*>(text.c_str());
        SendMessageW(w.Child(0), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    w.Redraw();
}

HWND HeaderOf(HWND list) { return reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0)); }

void PaintAll(HWND list) { RedrawWindow(list, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

// A line scroll paints the rows anew over the unmoved background; the list view's header, which
// did not move, keeps its pixels, and the frame is not painted again.
TEST(ListViewScrolling, LineScrollRepaintsOnlyTheRows) {
    const ListWindow w = ReportList();
    FillReport(w, 120);
    const HWND list = w.Child(0);
    const HWND header = HeaderOf(list);
    RECT row{};
    row.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
    const POINT inRow{row.left + 2, row.top + 2};
    MarkWindowPixel(header, {3, 3});
    MarkWindowPixel(list, {0, 60});
    Mark(list, inRow);

    SendMessageW(list, WM_VSCROLL, SB_LINEDOWN, 0);
    UpdateWindow(list);

    EXPECT_EQ(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), 1);
    EXPECT_NE(PixelOf(list, inRow), kMarker);
    EXPECT_EQ(WindowPixelOf(header, {3, 3}), kMarker);
    EXPECT_EQ(WindowPixelOf(list, {0, 60}), kMarker);
}

// What the header still had to paint when a scroll came is painted all the same, and after a
// horizontal scroll, which moves the header, it is painted where it now lies.
TEST(ListViewScrolling, TheHeaderStaysPaintedAcrossScrolls) {
    const ListWindow w = ReportList();
    FillReport(w, 600);
    const HWND list = w.Child(0);
    const HWND header = HeaderOf(list);
    Mark(header, {3, 3});
    InvalidateRect(header, nullptr, TRUE);
    SendMessageW(list, WM_VSCROLL, SB_LINEDOWN, 0);
    PaintAll(list);
    EXPECT_EQ(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), 1);
    EXPECT_NE(PixelOf(header, {3, 3}), kMarker) << "a pending header paint was lost";

    RECT area{};
    GetClientRect(header, &area);
    for (LONG x = 0; x < area.right; ++x) Mark(header, {x, 3});
    SendMessageW(list, WM_HSCROLL, SB_PAGERIGHT, 0);
    PaintAll(list);
    EXPECT_GT(GetScrollPos(list, SB_HORZ), 0);
    EXPECT_NE(PixelOf(header, {3, 3}), kMarker) << "the moved header was not painted again";
}

// Scrolling a hidden list moves its view and leaves it hidden.
TEST(ListViewScrolling, AHiddenListStaysHidden) {
    const ListWindow w = ReportList();
    FillReport(w, 120);
    const HWND list = w.Child(0);
    ShowWindow(list, SW_HIDE);
    SendMessageW(list, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), 1);
    EXPECT_FALSE(GetWindowLongPtrW(list, GWL_STYLE) & WS_VISIBLE);
}

}  // namespace
}  // namespace lumbra::test
