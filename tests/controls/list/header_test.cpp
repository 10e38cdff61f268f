// The column header: which item the pointer makes hot, how hot, pressed and the last column
// look, when it repaints, and whose image list it is.
#include "controls/list/header_painter.h"
#include "controls/list/list_entry.h"
#include "draw/gdi_handles.h"
#include "tests/controls/list/list_fixture.h"
#include "screenshot.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <vector>

namespace lumbra::test {
namespace {

HWND HeaderOfList(HWND listView) { return reinterpret_cast<HWND>(SendMessageW(listView, LVM_GETHEADER, 0, 0)); }

int HeaderHeight(HWND header) {
    RECT r{};
    GetClientRect(header, &r);
    return r.bottom;
}

// A 300-pixel list view with columns of 100 and 80 (divider at 100, last column ends at 180),
// and one whose header has no buttons.
class Header : public ::testing::Test {
protected:
    void SetUp() override {
        for (HWND list : {w.Child(0), w.Child(1)}) {
            AddColumn(list, 100, L"A");
            AddColumn(list, 80, L"B");
        }
        w.Redraw();
    }
    HWND Head() const { return HeaderOfList(w.Child(0)); }
    HWND PlainHead() const { return HeaderOfList(w.Child(1)); }
    int Number(HWND header) const { return w.Record().headers.Find(header); }
    void MoveTo(HWND header, int x) const { SendMessageW(header, WM_MOUSEMOVE, 0, MAKELPARAM(x, 5)); }
    // Low in the item, below its text.
    COLORREF Low(HWND header, int x) const { return PixelOf(header, {x, HeaderHeight(header) - 2}); }
    COLORREF High(HWND header, int x) const { return PixelOf(header, {x, 1}); }

    ListWindow w{{{WC_LISTVIEWW, LVS_REPORT, {20, 20, 320, 140}},
                  {WC_LISTVIEWW, LVS_REPORT | LVS_NOSORTHEADER, {20, 160, 320, 280}}}};
};

// Five pixels each side of a divider belong to it: 3 pixels from it no item is hot, 6 pixels
// inside the item is.
TEST_F(Header, ItemUnderThePointer) {
    const struct {
        int x;
        int item;
    } cases[] = {{-3, 0}, {4, 0}, {5, 1}, {94, 1}, {95, 1}, {97, 0}, {100, 0}, {103, 0},
                 {105, 2}, {106, 2}, {175, 2}, {177, 0}, {250, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(HeaderItemAt(w.Index(), Number(Head()), MAKELPARAM(static_cast<WORD>(c.x), 5)), c.item) << c.x;
    }
}

TEST_F(Header, HotAndPressedItems) {
    const COLORREF idle = Low(Head(), 50);
    EXPECT_TRUE(Near(idle, Low(Head(), 150), 3)) << Hex(idle) << " " << Hex(Low(Head(), 150));
    MoveTo(Head(), 50);
    EXPECT_GT(Redness(High(Head(), 50)), Redness(High(Head(), 150)) + 15)
        << Hex(High(Head(), 50)) << " " << Hex(High(Head(), 150));
    EXPECT_FALSE(SaveScreenshot(w.Handle(), L"controls_header_hot").empty());

    // The press lightens the item's lower part over the look it had under the pointer, whether the
    // hot layer still shows beneath it or not.
    PaintHeader(w.Index(), Number(Head()));
    const COLORREF beforePress = Low(Head(), 50);
    SendMessageW(Head(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 5));
    PaintHeader(w.Index(), Number(Head()));
    EXPECT_GT(Brightness(Low(Head(), 50)), Brightness(beforePress) + 30) << Hex(Low(Head(), 50)) << " " << Hex(beforePress);
    EXPECT_FALSE(SaveScreenshot(w.Handle(), L"controls_header_pressed").empty());
    SendMessageW(Head(), WM_LBUTTONUP, 0, MAKELPARAM(50, 5));
    ReleaseCapture();

    SendMessageW(Head(), WM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(Near(Low(Head(), 50), idle, 3)) << Hex(Low(Head(), 50));
}

TEST_F(Header, WithoutButtonsNeverHotOrPressed) {
    const COLORREF idle = High(PlainHead(), 50);
    MoveTo(PlainHead(), 50);
    SendMessageW(PlainHead(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 5));
    PaintHeader(w.Index(), Number(PlainHead()));
    EXPECT_TRUE(Near(High(PlainHead(), 50), idle, 3)) << Hex(High(PlainHead(), 50));
    SendMessageW(PlainHead(), WM_LBUTTONUP, 0, MAKELPARAM(50, 5));
    ReleaseCapture();
}

// A mark survives exactly when the header was not painted again.
TEST_F(Header, RepaintsOnlyWhenTheHotItemChanges) {
    const struct {
        int x;
        bool repaints;
    } moves[] = {{50, true}, {60, false}, {97, true}, {98, false}, {150, true}, {140, false}, {50, true}};
    for (const auto& m : moves) {
        SetPixelV(WindowDC(Head()).Get(), 30, 1, kMarker);
        MoveTo(Head(), m.x);
        EXPECT_EQ(PixelOf(Head(), {30, 1}) != kMarker, m.repaints) << m.x;
    }
}

// A repaint shows the kept look only while nothing of it changed: a new caption, a hot item and
// a new column width each show at once.
TEST_F(Header, KeptLookOnlyWhileNothingItShowsChanged) {
    const HWND list = w.Child(0);
    const auto row = [&] {
        PaintHeader(w.Index(), Number(Head()));
        std::vector<COLORREF> pixels;
        for (int x = 0; x < 200; ++x) pixels.push_back(PixelOf(Head(), {x, HeaderHeight(Head()) / 2}));
        return pixels;
    };
    const std::vector<COLORREF> plain = row();
    ASSERT_EQ(row(), plain);

    const auto caption = [&](const wchar_t* text) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        column.pszText = const_cast<wchar_t*>(text);
        SendMessageW(list, LVM_SETCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    };
    caption(L"标题很长");
    EXPECT_NE(row(), plain) << "new caption";
    caption(L"A");
    EXPECT_EQ(row(), plain);

    MoveTo(Head(), 50);
    EXPECT_NE(row(), plain) << "hot item";
    SendMessageW(Head(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(row(), plain);

    SendMessageW(list, LVM_SETCOLUMNWIDTH, 0, 60);
    EXPECT_NE(row(), plain) << "narrower column";
    SendMessageW(list, LVM_SETCOLUMNWIDTH, 0, 100);
    EXPECT_EQ(row(), plain);
}

// The band reaches the list's right edge; the last divider stays at the column's own edge.
TEST_F(Header, LastColumnPaintedToTheListsEdge) {
    RECT client{};
    GetClientRect(w.Child(0), &client);
    const int edge = client.right - 1;
    EXPECT_GT(Redness(Low(Head(), 250)), 40) << Hex(Low(Head(), 250));
    EXPECT_TRUE(Near(High(Head(), edge), High(Head(), 250), 3)) << Hex(High(Head(), edge));
    EXPECT_TRUE(Near(Low(Head(), 250), Low(Head(), 150), 3)) << Hex(Low(Head(), 250));
    EXPECT_LT(Brightness(High(Head(), 179)), Brightness(High(Head(), 250)) - 20) << Hex(High(Head(), 179));
    EXPECT_LT(Brightness(High(Head(), 99)), Brightness(High(Head(), 90)) - 20) << Hex(High(Head(), 99));
}

// A list view without columns: nothing to paint, nothing under the pointer.
TEST(HeaderWithoutItems, PaintsAndHoversQuietly) {
    ListWindow w{{{WC_LISTVIEWW, LVS_REPORT, {20, 20, 320, 140}}}};
    const HWND header = HeaderOfList(w.Child(0));
    const int number = w.Record().headers.Find(header);
    ASSERT_GT(number, 0);
    PaintHeader(w.Index(), number);
    SendMessageW(header, WM_MOUSEMOVE, 0, MAKELPARAM(40, 5));
    EXPECT_EQ(HeaderItemAt(w.Index(), number, MAKELPARAM(40, 5)), 0);
    EXPECT_FALSE(HeaderAt(w.Index(), number)->hot);
}

// The header shows an image list that someone else owns; destroying the header, its list view
// or the whole window leaves the list alive for its owner to release once.
TEST(HeaderImageList, NeverReleasedByTheSkin) {
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
    ASSERT_NE(images, nullptr);
    ImageList_AddIcon(images, LoadIconW(nullptr, IDI_APPLICATION));
    {
        ListWindow w{{{WC_LISTVIEWW, LVS_REPORT | LVS_SHAREIMAGELISTS, {20, 20, 320, 140}},
                      {WC_HEADERW, HDS_BUTTONS, {20, 160, 320, 184}}}};
        SendMessageW(w.Child(0), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
        const HWND listHeader = HeaderOfList(w.Child(0));
        for (HWND header : {listHeader, w.Child(1)}) {
            SendMessageW(header, HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
            HDITEMW item{};
            item.mask = HDI_WIDTH | HDI_FORMAT | HDI_IMAGE | HDI_TEXT;
            item.cxy = 120;
            item.fmt = HDF_LEFT | HDF_STRING | HDF_IMAGE;
            item.iImage = 0;
            item.pszText = const_cast<wchar_t*>(L"图");
            SendMessageW(header, HDM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        }
        w.Redraw();
        PaintHeader(w.Index(), w.Record().headers.Find(listHeader));
        PaintHeader(w.Index(), w.Record().headers.Find(w.Child(1)));
        DestroyWindow(w.Child(1));
        EXPECT_EQ(ImageList_GetImageCount(images), 1);
    }
    EXPECT_EQ(ImageList_GetImageCount(images), 1);
    EXPECT_TRUE(ImageList_Destroy(images));
}

}  // namespace
}  // namespace lumbra::test
