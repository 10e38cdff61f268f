// What list controls show through their client in translucent mode, and that painting survives
// empty, huge and zero-sized controls without leaking.
#include "controls/list/header_painter.h"
#include "controls/list/list_frame.h"
#include "draw/gdi_handles.h"
#include "gdi_object_count.h"
#include "tests/controls/list/list_fixture.h"
#include "screenshot.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace lumbra::test {
namespace {

void AddRow(HWND listView, const wchar_t* text) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(SendMessageW(listView, LVM_GETITEMCOUNT, 0, 0));
    item.pszText = const_cast<wchar_t*>(text);
    SendMessageW(listView, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void AddTreeItem(HWND tree, const wchar_t* text) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<wchar_t*>(text);
    SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
}

ListWindow Lists(Translucent translucent) {
    return ListWindow{{{WC_LISTVIEWW, LVS_REPORT, {20, 20, 240, 160}, L"", WS_EX_CLIENTEDGE},
                       {WC_TREEVIEWW, TVS_HASLINES, {260, 20, 480, 160}, L"", WS_EX_CLIENTEDGE}},
                      translucent};
}

void Fill(const ListWindow& w) {
    AddColumn(w.Child(0), 120, L"标题");
    AddRow(w.Child(0), L"First row");
    AddRow(w.Child(0), L"Second row");
    AddTreeItem(w.Child(1), L"Node");
    w.Redraw();
}

// A point well below the last row of both.
constexpr POINT kEmptySpot{150, 120};

// With the application's fully transparent layer the window's background shows under the rows;
// without translucent mode the controls keep their own white ground.
TEST(ListPainting, TranslucentListsShowTheBackground) {
    for (const Translucent translucent : {Translucent::kNo, Translucent::kYes}) {
        const ListWindow w = Lists(translucent);
        Fill(w);
        for (size_t i = 0; i < 2; ++i) {
            const COLORREF pixel = PixelOf(w.Child(i), kEmptySpot);
            const COLORREF expected = translucent == Translucent::kYes ? kGround : RGB(255, 255, 255);
            EXPECT_TRUE(Near(pixel, expected, 4)) << i << " " << Hex(pixel);
        }
        if (translucent == Translucent::kYes) {
            EXPECT_FALSE(SaveScreenshot(w.Handle(), L"controls_lists_translucent").empty());
        }
    }
}

// A paint leaves nothing to be painted: no list or header asks for another paint at once, the
// scrolled list included, which would repaint it for ever.
TEST(ListPainting, APaintLeavesNothingInvalid) {
    const ListWindow w = Lists(Translucent::kYes);
    Fill(w);
    for (int i = 0; i < 30; ++i) AddRow(w.Child(0), L"More");
    const HWND list = w.Child(0);
    const auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    ASSERT_TRUE(IsWindow(header));
    auto painted = [&](const char* after) {
        for (const HWND window : {list, header}) {
            EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE)) << after << (window == list ? ": list" : ": header");
        }
    };
    w.Redraw();
    painted("full repaint");
    SendMessageW(list, WM_VSCROLL, SB_LINEDOWN, 0);
    UpdateWindow(list);
    painted("line step");
}

// A paint of the list leaves its header and the edit of a label being edited as they were.
TEST(ListPainting, ARepaintOfTheListLeavesItsChildren) {
    const ListWindow w{{{WC_LISTVIEWW, LVS_REPORT | LVS_EDITLABELS, {20, 20, 240, 160}, L"", WS_EX_CLIENTEDGE}},
                       Translucent::kYes};
    const HWND list = w.Child(0);
    AddColumn(list, 120, L"标题");
    AddRow(list, L"First row");
    w.Redraw();
    SetFocus(list);
    const auto edit = reinterpret_cast<HWND>(SendMessageW(list, LVM_EDITLABELW, 0, 0));
    ASSERT_TRUE(IsWindowVisible(edit));
    const auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    for (const HWND child : {header, edit}) Mark(child, {2, 2});
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(PixelOf(header, {2, 2}), kMarker) << "header";
    EXPECT_EQ(PixelOf(edit, {2, 2}), kMarker) << "label edit";
    SendMessageW(list, LVM_CANCELEDITLABEL, 0, 0);
}

int headerPaints = 0;
WNDPROC headerProcedure = nullptr;
LRESULT CALLBACK CountPaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) ++headerPaints;
    return CallWindowProcW(headerProcedure, window, message, wParam, lParam);
}

// A full repaint of a list view draws its header's look along with the rows, in one paint: the
// header needs no paint of its own and shows what its own paint shows, unveiled when the list is
// disabled. A repaint of the header alone is still the header's own.
TEST(ListPainting, AFullRepaintDrawsTheHeaderWithTheRows) {
    const ListWindow w = Lists(Translucent::kYes);
    Fill(w);
    const HWND list = w.Child(0);
    const auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    headerProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(header, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountPaints)));
    for (const bool enabled : {true, false}) {
        EnableWindow(list, enabled);
        Mark(header, {2, 2});
        headerPaints = 0;
        w.Redraw();
        const ScreenCapture along = CaptureScreen(header);
        EXPECT_EQ(headerPaints, 0) << enabled;
        EXPECT_NE(PixelOf(header, {2, 2}), kMarker) << enabled;
        EXPECT_FALSE(GetUpdateRect(header, nullptr, FALSE)) << enabled;

        Mark(header, {2, 2});
        InvalidateRect(header, nullptr, TRUE);
        UpdateWindow(list);
        UpdateWindow(header);
        EXPECT_EQ(headerPaints, 1) << enabled;
        EXPECT_EQ(CaptureScreen(header).pixels, along.pixels) << enabled;
    }
    SetWindowLongPtrW(header, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(headerProcedure));
}

// The rows themselves are still drawn: some pixel of the first row is dark text.
TEST(ListPainting, TranslucentRowsKeepTheirText) {
    const ListWindow w = Lists(Translucent::kYes);
    Fill(w);
    RECT row{};
    row.left = LVIR_LABEL;
    SendMessageW(w.Child(0), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
    int darkest = 3 * 255;
    for (LONG x = row.left; x < row.right; ++x) {
        for (LONG y = row.top; y < row.bottom; ++y) darkest = std::min(darkest, Brightness(PixelOf(w.Child(0), {x, y})));
    }
    EXPECT_LT(darkest, 3 * 60);
}

// Magenta's hue: red and blue both well above green. Nothing a tree draws over the grey ground
// has it, only text blended with a magenta ground.
bool MagentaTinted(uint32_t pixel) {
    const int red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
    return red - green > 24 && blue - green > 24;
}

// A tree's anti-aliased text over the background keeps no fringe of the ground colour the tree
// was told to lay: its text edges blend into about the background, not into a key colour.
TEST(ListPainting, TranslucentTreeTextHasNoKeyFringe) {
    const ListWindow w{{{WC_TREEVIEWW, 0, {20, 20, 300, 160}, L"", WS_EX_CLIENTEDGE}}, Translucent::kYes};
    const HWND tree = w.Child(0);
    const GdiObject<HFONT> font(CreateFontW(-20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                                            ANTIALIASED_QUALITY, 0, L"Tahoma"));
    SendMessageW(tree, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
    AddTreeItem(tree, L"Anti-aliased row");
    AddTreeItem(tree, L"Another row, 0123456789");
    w.Redraw();
    const ScreenCapture shot = SettledCapture(tree);
    ASSERT_FALSE(shot.Empty());
    int tinted = 0, dark = 0;
    for (const uint32_t pixel : shot.pixels) {
        tinted += MagentaTinted(pixel) ? 1 : 0;
        dark += Brightness(pixel & 0xFFFFFF) < 3 * 60 ? 1 : 0;
    }
    EXPECT_GT(dark, 50) << "the rows' text";
    EXPECT_EQ(tinted, 0);
    EXPECT_FALSE(SaveScreenshot(shot, L"controls_tree_translucent").empty());
}

// Pixels of window's client inside area that are not the background.
int InkIn(HWND window, const RECT& area) {
    int ink = 0;
    for (LONG x = area.left; x < area.right; ++x) {
        for (LONG y = area.top; y < area.bottom; ++y) ink += Near(PixelOf(window, {x, y}), kGround, 24) ? 0 : 1;
    }
    return ink;
}

// An address control shows each field's digits and a dot between each two fields over the
// background, painted again and again.
TEST(ListPainting, AddressFieldsShowTheirDigitsAndDots) {
    const ListWindow w{{{WC_IPADDRESSW, 0, {20, 20, 200, 44}}}, Translucent::kYes};
    const HWND address = w.Child(0);
    SendMessageW(address, IPM_SETADDRESS, 0, MAKEIPADDRESS(192, 168, 1, 20));
    std::vector<HWND> fields;
    for (HWND field = GetWindow(address, GW_CHILD); field; field = GetWindow(field, GW_HWNDNEXT)) fields.push_back(field);
    auto left = [&](HWND field) {
        RECT r{};
        GetWindowRect(field, &r);
        MapWindowPoints(nullptr, address, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    std::sort(fields.begin(), fields.end(), [&](HWND a, HWND b) { return left(a).left < left(b).left; });
    ASSERT_EQ(fields.size(), 4u);
    for (int round = 0; round < 2; ++round) {
        w.Redraw();
        for (size_t i = 0; i < fields.size(); ++i) {
            RECT client{};
            GetClientRect(fields[i], &client);
            EXPECT_GT(InkIn(fields[i], client), 5) << "digits of field " << i;
            if (i == 0) continue;
            const RECT before = left(fields[i - 1]), after = left(fields[i]);
            EXPECT_GT(InkIn(address, {before.right, after.top, after.left, after.bottom}), 0) << "dot before field " << i;
        }
    }
}

// Fields given new digits while the control has only two strips at its ends to repaint: the
// strips' bounds span every field, but the fields between them paint themselves, and none is
// left showing the empty field it was.
TEST(ListPainting, AddressFieldsShowNewDigitsUnderAPartialRepaint) {
    const ListWindow w{{{WC_IPADDRESSW, 0, {20, 20, 200, 44}}}, Translucent::kYes};
    const HWND address = w.Child(0);
    SendMessageW(address, IPM_CLEARADDRESS, 0, 0);
    w.Redraw();
    SendMessageW(address, IPM_SETADDRESS, 0, MAKEIPADDRESS(192, 168, 1, 20));
    RECT client{};
    GetClientRect(address, &client);
    const RECT leftStrip{0, 0, 6, client.bottom}, rightStrip{client.right - 6, 0, client.right, client.bottom};
    InvalidateRect(address, &leftStrip, FALSE);
    InvalidateRect(address, &rightStrip, FALSE);
    RedrawWindow(address, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    int shown = 0;
    for (HWND field = GetWindow(address, GW_CHILD); field; field = GetWindow(field, GW_HWNDNEXT), ++shown) {
        RECT area{};
        GetClientRect(field, &area);
        EXPECT_GT(InkIn(field, area), 5) << "digits of field " << shown;
    }
    EXPECT_EQ(shown, 4);
}

// 0 and 100,000 rows, scrolled to the end and back; a zero-sized list; GDI objects stay flat; the
// empty list still wears its frame.
TEST(ListPainting, EmptyHugeAndZeroSizedLists) {
    for (const Translucent translucent : {Translucent::kNo, Translucent::kYes}) {
        const ListWindow w{{{WC_LISTVIEWW, LVS_REPORT | LVS_OWNERDATA, {20, 20, 240, 160}, L"", WS_EX_CLIENTEDGE},
                            {WC_LISTVIEWW, LVS_REPORT | LVS_OWNERDATA, {260, 20, 480, 160}, L"", WS_EX_CLIENTEDGE},
                            {WC_LISTBOXW, WS_BORDER | WS_VSCROLL, {20, 180, 20, 180}}},
                           translucent};
        AddColumn(w.Child(0), 100, L"空");
        AddColumn(w.Child(1), 100, L"多");
        SendMessageW(w.Child(1), LVM_SETITEMCOUNT, 100000, 0);
        w.Redraw();
        const DWORD before = GdiObjectCount();
        for (int round = 0; round < 5; ++round) {
            SendMessageW(w.Child(1), WM_VSCROLL, SB_BOTTOM, 0);
            w.Redraw();
            SendMessageW(w.Child(1), WM_VSCROLL, SB_TOP, 0);
            for (int number = 1; number <= w.Record().lists.Size(); ++number) PaintListFrame(w.Index(), number, true);
            for (int number = 1; number <= w.Record().headers.Size(); ++number) PaintHeader(w.Index(), number);
        }
        w.Redraw();
        EXPECT_LE(GdiObjectCount(), before + 2);
        EXPECT_EQ(SendMessageW(w.Child(1), LVM_GETITEMCOUNT, 0, 0), 100000);
        EXPECT_EQ(SendMessageW(w.Child(1), LVM_GETTOPINDEX, 0, 0), 0);
        // The idle border: black at alpha 90 over the white ring, or over the background itself.
        const COLORREF border = translucent == Translucent::kYes ? RGB(65, 65, 65) : RGB(165, 165, 165);
        EXPECT_TRUE(Near(WindowPixelOf(w.Child(0), {0, 60}), border, 6)) << Hex(WindowPixelOf(w.Child(0), {0, 60}));
    }
}

}  // namespace
}  // namespace lumbra::test
