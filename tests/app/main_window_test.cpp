// The main window with plain controls: layout, pages, caption, chat links, closing,
// and the loaders it starts.
#include "app/activity_list_rows.h"
#include "app/embedded_bitmap.h"
#include "app/main_window_layout.h"
#include "app/process_objects.h"
#include "main_window_fixture.h"
#include "message_counter.h"
#include "res/resource_ids.h"
#include "screenshot.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace lumbra::test {
namespace {

namespace mw = main_window;

// One row of the layout table: the parent is a control id, and place is checked in that parent's
// client coordinates.
struct ExpectedControl {
    int id;
    const wchar_t* className;
    int parent;  // 0: the window
    RECT place;  // left, top, right, bottom in the parent's client area
    std::wstring text;
    bool visible;
};

// Whether text is a prefix of the control's text (the long label texts are checked by their start).
bool TextStartsWith(HWND control, const std::wstring& text) { return WindowText(control).rfind(text, 0) == 0; }

TEST_F(MainWindowTest, EveryControlIsInItsPlaceWithItsText) {
    // The text the announcement buttons hold until the loader fills them.
    const std::wstring pending = L"公告：正在获取,请销等...";
    // Some places have a negative top or left, which puts the control partly above or left of its
    // parent's client area.
    const ExpectedControl expected[] = {
        {mw::图片框_背景加工, L"LumbraPictureBox", 0, {7, 26, 600, 128}, L"", true},
        {mw::图片框_软件首页, L"LumbraPictureBox", 0, {6, 136, 94, 216}, L"软件首页", true},
        {mw::图片框_热门活动, L"LumbraPictureBox", 0, {6, 216, 94, 296}, L"热门活动", true},
        {mw::图片框_最新活动, L"LumbraPictureBox", 0, {8, 296, 96, 376}, L"最新活动", true},
        {mw::图片框_友情链接, L"LumbraPictureBox", 0, {8, 376, 96, 456}, L"友情链接", true},
        {mw::高级选择夹_导航列表, WC_TABCONTROLW, 0, {97, 137, 605, 451}, L"", true},
        {mw::分组框_软件说明, L"Button", mw::页面_软件首页, {1, -4, 507, 103}, L"", true},
        {mw::透明标签1, L"LumbraTransparentLabel", mw::分组框_软件说明, {70, 14, 462, 97}, L"为了操作方便、快捷、才开发本作品、Lumbra、这是开始的第一步\r\n\r\n\r\n支持系统:", true},
        {mw::分组框_软件公告, L"Button", mw::页面_软件首页, {1, 102, 316, 285}, L"", true},
        {mw::按钮_公告信息_1, L"Button", mw::分组框_软件公告, {3, 10, 313, 36}, pending, false},
        {mw::按钮_公告信息_2, L"Button", mw::分组框_软件公告, {3, 38, 313, 64}, pending, false},
        {mw::按钮_公告信息_3, L"Button", mw::分组框_软件公告, {3, 67, 313, 93}, pending, false},
        {mw::按钮_公告信息_4, L"Button", mw::分组框_软件公告, {3, 95, 313, 121}, pending, false},
        {mw::按钮_公告信息_5, L"Button", mw::分组框_软件公告, {3, 123, 313, 149}, pending, false},
        {mw::按钮_公告信息_6, L"Button", mw::分组框_软件公告, {3, 152, 313, 178}, pending, false},
        {mw::分组框_软件信息, L"Button", mw::页面_软件首页, {1, 280, 316, 312}, L"", true},
        {mw::透明标签_版本信息, L"LumbraTransparentLabel", mw::分组框_软件信息, {9, 12, 304, 28}, L"当前版本:正在获取  -  最新版本:正在获取  -", true},
        {mw::分组框_客服链接, L"Button", mw::页面_软件首页, {316, 102, 507, 312}, L"", true},
        {mw::按钮_官方客服_Avi, L"Button", mw::分组框_客服链接, {5, 11, 184, 44}, L"   官方客服^Aven", true},
        {mw::按钮_官方客服_Lirae, L"Button", mw::分组框_客服链接, {5, 50, 182, 83}, L"   官方客服^Lirae", true},
        {mw::按钮_官方客服_Bosk, L"Button", mw::分组框_客服链接, {5, 89, 184, 122}, L"   官方客服^Bosk", true},
        {mw::按钮_官方客服_Kunder, L"Button", mw::分组框_客服链接, {5, 130, 184, 163}, L"   官方客服^Kunder", true},
        {mw::按钮_官方客服_Jexa, L"Button", mw::分组框_客服链接, {5, 171, 184, 204}, L"   官方客服^Jexa", true},
        {mw::超级列表框_热门活动, WC_LISTVIEWW, mw::页面_热门活动, {2, 3, 503, 312}, L"", true},
        {mw::超级列表框_最新活动, WC_LISTVIEWW, mw::页面_最新活动, {2, 3, 503, 312}, L"", true},
        {mw::分组框_下载社区, L"Button", mw::页面_友情链接, {1, 6, 507, 172}, L"下载社区", true},
        {mw::透明标签_下载站_友情链接, L"LumbraTransparentLabel", mw::分组框_下载社区, {6, 28, 502, 148}, L"", true},
        {mw::分组框_论坛社区, L"Button", mw::页面_友情链接, {1, 179, 507, 307}, L"论坛社区", true},
        {mw::透明标签3, L"LumbraTransparentLabel", mw::分组框_论坛社区, {-2, 30, 502, 117}, L"", true},
    };
    for (const ExpectedControl& e : expected) {
        HWND control = Control(e.id);
        SCOPED_TRACE(e.id);
        ASSERT_TRUE(IsWindow(control));
        wchar_t className[64] = {};
        GetClassNameW(control, className, 64);
        EXPECT_STREQ(className, e.className);
        // A parent of 0 stands for the main window itself.
        EXPECT_EQ(GetParent(control), e.parent ? Control(e.parent) : window_.Window());
        const RECT place = PlaceInParent(control);
        EXPECT_EQ(place.left, e.place.left);
        EXPECT_EQ(place.top, e.place.top);
        EXPECT_EQ(place.right, e.place.right);
        EXPECT_EQ(place.bottom, e.place.bottom);
        // A prefix check, so an empty expected text matches any text; on failure the message gives
        // the text's length.
        EXPECT_TRUE(TextStartsWith(control, e.text)) << WindowText(control).size();
        // The style bit is checked rather than IsWindowVisible, so controls on hidden pages still
        // count as visible by their own bit.
        EXPECT_EQ((GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) != 0, e.visible);
        // Each control must have a font set.
        EXPECT_NE(SendMessageW(control, WM_GETFONT, 0, 0), 0);
    }
    // Partner names: four rows and three rows, each pair of rows two empty lines apart.
    for (auto [label, rows] : {std::pair{mw::透明标签_下载站_友情链接, 4}, std::pair{mw::透明标签3, 3}}) {
        const std::wstring text = WindowText(Control(label));
        int separators = 0;
        // The search goes on after the whole six-character separator, so one separator is counted
        // once: "A" + separator + "B" + separator + "C" gives 2 for three rows.
        for (size_t at = text.find(L"\r\n\r\n\r\n"); at != std::wstring::npos; at = text.find(L"\r\n\r\n\r\n", at + 6)) {
            ++separators;
        }
        EXPECT_EQ(separators, rows - 1);
        // Four line breaks in a row would still match a separator, so this rules out more than two
        // empty lines: "A" followed by four CRLFs and then "B" counts one separator but fails
        // here.
        EXPECT_EQ(text.find(L"\r\n\r\n\r\n\r\n"), std::wstring::npos);
    }
    // Labels draw over their parent's painting.
    for (int label : {mw::透明标签1, mw::透明标签_版本信息, mw::透明标签_下载站_友情链接, mw::透明标签3}) {
        // The transparent extended style makes a label paint after its siblings, over what lies
        // under it.
        EXPECT_TRUE(GetWindowLongPtrW(Control(label), GWL_EXSTYLE) & WS_EX_TRANSPARENT);
    }
}

TEST_F(MainWindowTest, WindowTabsAndListColumnsFollowTheDesign) {
    RECT frame, client;
    GetWindowRect(window_.Window(), &frame);
    GetClientRect(window_.Window(), &client);
    EXPECT_EQ(frame.left, 50);
    EXPECT_EQ(frame.top, 50);
    // The client area is 615 by 458, whatever the frame adds around it.
    EXPECT_EQ(client.right, 615);
    EXPECT_EQ(client.bottom, 458);
    EXPECT_TRUE(GetWindowLongPtrW(window_.Window(), GWL_STYLE) & WS_MINIMIZEBOX);

    HWND tab = Control(mw::高级选择夹_导航列表);
    const wchar_t* pages[] = {L"软件首页", L"热门活动", L"最新活动", L"友情链接"};
    ASSERT_EQ(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0), 4);
    for (int i = 0; i < 4; ++i) {
        wchar_t text[32] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 32;
        // Each tab's text is read into a 32-character buffer.
        SendMessageW(tab, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        EXPECT_STREQ(text, pages[i]);
    }

    struct Columns {
        int list;
        const wchar_t* first;
    };
    for (const Columns& list : {Columns{mw::超级列表框_热门活动, L"[热门]活动名称"}, Columns{mw::超级列表框_最新活动, L"[最新]活动名称"}}) {
        HWND view = Control(list.list);
        // Full-row selection and report view are required for both lists.
        EXPECT_TRUE(SendMessageW(view, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_FULLROWSELECT);
        EXPECT_EQ(GetWindowLongPtrW(view, GWL_STYLE) & LVS_TYPEMASK, LVS_REPORT);
        // The third column has width 0, so it takes no room on screen.
        const std::pair<const wchar_t*, int> columns[] = {{list.first, 350}, {L"活动时间", 125}, {L"活动网址", 0}};
        // The header must hold exactly three columns, no more.
        EXPECT_EQ(SendMessageW(reinterpret_cast<HWND>(SendMessageW(view, LVM_GETHEADER, 0, 0)), HDM_GETITEMCOUNT, 0, 0), 3);
        for (int i = 0; i < 3; ++i) {
            wchar_t text[32] = {};
            LVCOLUMNW column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.pszText = text;
            column.cchTextMax = 32;
            ASSERT_TRUE(SendMessageW(view, LVM_GETCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column)));
            EXPECT_STREQ(text, columns[i].first);
            EXPECT_EQ(column.cx, columns[i].second);
        }
    }
}

TEST_F(MainWindowTest, NavigationBoxesSwitchTheVisiblePage) {
    const HWND pages[] = {Control(mw::页面_软件首页), Control(mw::页面_热门活动), Control(mw::页面_最新活动),
                          Control(mw::页面_友情链接)};
    // Returns the index of the one visible page, -1 when none is visible and -2 when more than one
    // is.
    auto visiblePage = [&] {
        int shown = -1;
        for (int i = 0; i < 4; ++i) {
            if (IsWindowVisible(pages[i])) {
                if (shown != -1) return -2;  // two pages at once
                shown = i;
            }
        }
        return shown;
    };
    EXPECT_EQ(window_.CurrentPage(), 0);
    EXPECT_EQ(visiblePage(), 0);

    const std::pair<int, int> clicks[] = {{mw::图片框_最新活动, 2}, {mw::图片框_热门活动, 1}, {mw::图片框_友情链接, 3},
                                          {mw::图片框_软件首页, 0}, {mw::图片框_友情链接, 3}};
    for (auto [box, page] : clicks) {
        // Sent, not posted, so the click is handled before the checks that follow.
        SendMessageW(Control(box), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        EXPECT_EQ(window_.CurrentPage(), page);
        EXPECT_EQ(visiblePage(), page);
    }

    // The current page's own box changes nothing: no page is shown or hidden.
    MessageCounter shows(pages[3], WM_SHOWWINDOW);
    // Clicking the box of the page already shown must not show or hide that page.
    SendMessageW(Control(mw::图片框_友情链接), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_EQ(shows.Value(), 0);
    EXPECT_EQ(visiblePage(), 3);

    // A selection made on the tab control itself shows its page as well.
    HWND tab = Control(mw::高级选择夹_导航列表);
    // Setting the selection this way sends no change notice, so the test sends the one the tab
    // control would send.
    SendMessageW(tab, TCM_SETCURSEL, 1, 0);
    // The fields are the sender, its id and the change code.
    NMHDR change{tab, static_cast<UINT_PTR>(mw::高级选择夹_导航列表), static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(window_.Window(), WM_NOTIFY, change.idFrom, reinterpret_cast<LPARAM>(&change));
    EXPECT_EQ(visiblePage(), 1);
}

TEST_F(MainWindowTest, ResizingRepaintsTheNavigationBoxesAndTheTabWhole) {
    std::vector<HWND> repainted;
    for (int id : {mw::图片框_软件首页, mw::图片框_热门活动, mw::图片框_最新活动, mw::图片框_友情链接,
                   mw::高级选择夹_导航列表, mw::页面_软件首页}) {
        repainted.push_back(Control(id));
    }
    // Pending paints are flushed first, so any update region found below comes from the resize.
    RedrawWindow(window_.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // A resize to the current size.
    SendMessageW(window_.Window(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(615, 458));
    for (HWND control : repainted) {
        RECT client, update;
        GetClientRect(control, &client);
        // Each control must have a pending update that covers its whole client area, not just a
        // part of it.
        ASSERT_TRUE(GetUpdateRect(control, &update, FALSE));
        EXPECT_TRUE(EqualRect(&client, &update));
    }
}

TEST_F(MainWindowTest, CaptionIsSetByTheFirstTickAndNeverAgain) {
    const std::wstring caption = L"Lumbra - 获取最新、最热门活动 - 1.0 - 测试版 -";
    // The caption starts empty right after loading.
    EXPECT_EQ(WindowText(window_.Window()), L"");
    MessageCounter setTexts(window_.Window(), WM_SETTEXT);
    ASSERT_TRUE(PumpUntil([&] { return WindowText(window_.Window()) == caption; }, 2000));
    // The first tick cannot come sooner than 180 ticks after loading began.
    EXPECT_GE(GetTickCount64() - loadStarted_, 180u);
    // Exactly one caption change, made by the first tick.
    EXPECT_EQ(setTexts.Value(), 1);
    PumpFor(1000);  // five more ticks
    EXPECT_EQ(setTexts.Value(), 1);
    EXPECT_EQ(WindowText(window_.Window()), caption);
}

TEST_F(MainWindowTest, CustomerServiceButtonsOpenTheirChatLinks) {
    const std::pair<int, std::wstring> buttons[] = {
        {mw::按钮_官方客服_Avi, L"zelmar://message/?uin=4417093321&Site=kiwo&Menu=yes"},
        {mw::按钮_官方客服_Lirae, L"zelmar://message/?uin=3860427719&Site=kiwo&Menu=yes"},
        {mw::按钮_官方客服_Bosk, L"zelmar://message/?uin=5203817&Site=kiwo&Menu=yes"},
        {mw::按钮_官方客服_Kunder, L"zelmar://message/?uin=6094381527&Site=kiwo&Menu=yes"},
        {mw::按钮_官方客服_Jexa, L"zelmar://message/?uin=731265098&Site=kiwo&Menu=yes"},
    };
    for (const auto& [button, link] : buttons) {
        OpenedAddresses().clear();
        // BM_CLICK is handled at once, so the opened address can be checked right after it.
        SendMessageW(Control(button), BM_CLICK, 0, 0);
        ASSERT_EQ(OpenedAddresses().size(), 1u);
        EXPECT_EQ(OpenedAddresses()[0], link);
    }
    // Other buttons open nothing.
    OpenedAddresses().clear();
    SendMessageW(Control(mw::按钮_公告信息_1), BM_CLICK, 0, 0);
    // Clicking an announcement button opens no address.
    EXPECT_TRUE(OpenedAddresses().empty());
}

TEST_F(MainWindowTest, LoadersFillTheWindowFromTheSite) {
    HWND latest = Control(mw::超级列表框_最新活动);
    HWND hot = Control(mw::超级列表框_热门活动);
    const std::wstring version = L"当前版本:1.0  -  最新版本:1.2  -";
    auto filled = [&] {
        // Loaded means both lists have their rows, the version label is filled and all six
        // announcement buttons have been revealed.
        if (SendMessageW(latest, LVM_GETITEMCOUNT, 0, 0) != 2 || SendMessageW(hot, LVM_GETITEMCOUNT, 0, 0) != 1) return false;
        if (WindowText(Control(mw::透明标签_版本信息)) != version) return false;
        for (int button = mw::按钮_公告信息_1; button <= mw::按钮_公告信息_6; ++button) {
            if (!(GetWindowLongPtrW(Control(button), GWL_STYLE) & WS_VISIBLE)) return false;
        }
        return true;
    };
    ASSERT_TRUE(PumpUntil(filled, 10000));
    EXPECT_EQ(WindowText(Control(mw::按钮_公告信息_1)), L"第一条公告");
    EXPECT_EQ(WindowText(Control(mw::按钮_公告信息_6)), L"公告：暂无内容！");

    // A double-click on the second latest activity opens its page.
    window_.SelectPage(2);
    LVITEMW state{};
    state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
    // Row index 1 is selected and focused, as a click on it would leave it.
    SendMessageW(latest, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
    // The rectangle's left field tells LVM_GETITEMRECT which part of the row to return, here its
    // bounds.
    RECT row{LVIR_BOUNDS, 0, 0, 0};
    SendMessageW(latest, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
    // The double-click lands 20 pixels in from the row's left edge, halfway down the row.
    SendMessageW(latest, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(row.left + 20, (row.top + row.bottom) / 2));
    ASSERT_EQ(OpenedAddresses().size(), 1u);
    EXPECT_EQ(OpenedAddresses()[0], L"http://host/z2.html");
}

// The loader's hand-over fills the lists as it is handled: no pending paint of either window
// comes first.
TEST_F(MainWindowTest, LoadedTextsFillTheListsBeforeAnyPendingPaint) {
    HWND latest = Control(mw::超级列表框_最新活动);
    // The loader's first filling is waited for, then its workers are ended, so no loader writes
    // the list while the test runs.
    ASSERT_TRUE(PumpUntil([&] { return SendMessageW(latest, LVM_GETITEMCOUNT, 0, 0) == 2; }));
    WaitForWorkersToEnd();
    std::string text;
    for (const char* title : {"one", "two", "three"}) {
        // Three rows built with the same markers as the site's text, so the list must grow from 2
        // rows to 3.
        text += std::string(title) + "<hdbtbby>12-13<hdsjbby>http://host/" + title + ".html<hddzbby>\r\n";
    }
    // The shared rows are replaced before the notice is posted, so the handler reads the three new
    // rows.
    TheProcessObjects().latestActivityRows = ActivityListRowsOf(text);
    // Everything is invalidated, so paints are pending when the notice is posted.
    RedrawWindow(window_.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    PostMessageW(window_.Window(), kActivityRowsLoaded, 0, 0);
    int paintsFirst = 0;
    MSG message;
    // The queue is handled by hand until the list holds three rows or the queue is empty, and
    // every WM_PAINT dispatched before that is counted.
    while (SendMessageW(latest, LVM_GETITEMCOUNT, 0, 0) != 3 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_PAINT) ++paintsFirst;
        DispatchMessageW(&message);
    }
    EXPECT_EQ(SendMessageW(latest, LVM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(paintsFirst, 0);
}

// Whether the screen shows the banner picture in the banner's box, at points spread over it.
bool ShowsTheBanner(const ScreenCapture& capture, HWND box, HBITMAP banner) {
    // A memory DC holds the banner, so its pixels can be read with GetPixel.
    const MemoryDC picture(nullptr);
    const ScopedSelection selection(picture.Get(), banner);
    // A 5 by 3 grid of points in the box's client coordinates, reaching nearly to its right and
    // bottom edges.
    for (int x : {4, 150, 300, 450, 588}) {
        for (int y : {4, 50, 97}) {
            POINT onScreen{x, y};
            ClientToScreen(box, &onScreen);
            const COLORREF expected = GetPixel(picture.Get(), x, y);
            // The captured pixel is compared channel by channel: red in bits 16 to 23, green in
            // bits 8 to 15, blue in the lowest byte.
            const uint32_t shown = capture.AtScreen(onScreen);
            const int differences[] = {static_cast<int>(shown >> 16 & 0xFF) - GetRValue(expected),
                                       static_cast<int>(shown >> 8 & 0xFF) - GetGValue(expected),
                                       static_cast<int>(shown & 0xFF) - GetBValue(expected)};
            for (int difference : differences) {
                // More than 8 off in any channel fails: an expected red of 205 passes with 200 but
                // not with 190.
                if (std::abs(difference) > 8) return false;
            }
        }
    }
    return true;
}

TEST_F(MainWindowTest, ScreenshotsOfEveryPage) {
    auto everythingLoaded = [&] {
        if (SendMessageW(Control(mw::超级列表框_最新活动), LVM_GETITEMCOUNT, 0, 0) != 2 ||
            SendMessageW(Control(mw::超级列表框_热门活动), LVM_GETITEMCOUNT, 0, 0) != 1) {
            return false;
        }
        for (int button = mw::按钮_公告信息_1; button <= mw::按钮_公告信息_6; ++button) {
            if (!IsWindowVisible(Control(button))) return false;
        }
        return true;
    };
    ASSERT_TRUE(PumpUntil(everythingLoaded));
    // The help window is hidden so that it cannot cover the main window in the captures.
    if (HWND help = FindWindowW(kHelpWindowClass, nullptr)) ShowWindow(help, SW_HIDE);
    const ScopedBitmap banner = LoadEmbeddedBitmap(IDR_BANNER_JPEG);
    ASSERT_TRUE(banner);
    RECT pageArea;
    // The screen area of the first page is the area compared for every page.
    GetWindowRect(Control(mw::页面_软件首页), &pageArea);

    // Each page is on the screen once the window shows uncovered and its area differs from
    // every page before it.
    std::vector<std::vector<uint32_t>> pagesSeen;
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        window_.SelectPage(page);
        RedrawWindow(window_.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ScreenCapture capture;
        // The capture is taken again until the banner shows and the page area differs from every
        // page seen before, or 3000 runs out.
        const bool shown = PumpUntil([&] {
            capture = CaptureScreen(window_.Window());
            return !capture.Empty() && ShowsTheBanner(capture, Control(mw::图片框_背景加工), banner.Get()) &&
                   std::find(pagesSeen.begin(), pagesSeen.end(), capture.Part(pageArea)) == pagesSeen.end();
        }, 3000);
        // Saved even when the page never showed, so a failure leaves a picture behind.
        EXPECT_FALSE(SaveScreenshot(capture, L"main_window_page_" + std::to_wstring(page)).empty());
        EXPECT_TRUE(shown);
        // Recorded even on failure, so the later pages are still compared with it.
        pagesSeen.push_back(capture.Part(pageArea));
    }
}

// Closing ends the message loop with exit code 0, also while the loaders are still at work.
TEST(MainWindowClose, EndsTheLoopWithZeroWhileLoading) {
    // Both requests are tried: a plain close and the program's own end message.
    for (UINT request : {static_cast<UINT>(WM_CLOSE), kEndProcess}) {
        {
            // Scoped to each request, so each try loads its own window.
            MainWindow window;
            ASSERT_TRUE(window.Load());
            PostMessageW(window.Window(), request, 0, 0);
            EXPECT_EQ(RunMessageLoop(), 0);
            // The window handle is cleared once the window is destroyed.
            EXPECT_EQ(window.Window(), nullptr);
            EXPECT_FALSE(lumbra::WaitForWorkers(0));  // the announcements were still being revealed
        }
        // Any help window left behind is removed, and the workers are waited for, so the next
        // request starts with no loaders running.
        if (HWND help = FindWindowW(kHelpWindowClass, nullptr)) DestroyWindow(help);
        WaitForWorkersToEnd();
    }
}

}  // namespace
}  // namespace lumbra::test
