// Filling the two lists from the stored texts and opening the current row's page.
#include "app/activity_list_rows.h"
#include "app/loaders.h"
#include "app/process_objects.h"
#include "app/shell_opener.h"
#include "lumbra_process.h"
#include "main_window_double.h"
#include "net/code_page_936.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <chrono>
#include <cstdio>

namespace lumbra {
namespace {

// Converts wide text to the code page 936 bytes that ActivityListRowsOf is given here and that the
// loopback server sends in the loader tests.
std::string Gbk(const std::wstring& text) { return WideToGbk(text); }

// The rows a test stores in objects are what FillActivityLists puts into the window's lists, as
// each test below checks. The window is declared after objects, so it is destroyed first.
class ActivityLists : public testing::Test {
protected:
    const MainWindowControls& Controls() const { return window.Controls(); }

    ProcessObjects objects;
    test::MainWindowDouble window;
};

TEST_F(ActivityLists, AreFilledFromTheStoredTextsRowByRow) {
    // The middle line has a title tag but no time tag, so it still becomes a row, with empty time
    // and address cells.
    objects.latestActivityRows = ActivityListRowsOf(Gbk(L"最新A<hdbtbby>04-06<hdsjbby>http://host/a<hddzbby>\r\n"
                                     L"最新B<hdbtbby>no time http://host/b<hddzbby>\r\n"
                                     L"最新C<hdbtbby>04-08<hdsjbby>http://host/c<hddzbby>\r\n"));
    // The hot text has no final line break and still gives its one row.
    objects.hotActivityRows = ActivityListRowsOf(Gbk(L"热门<hdbtbby>05-01<hdsjbby>https://host/h<hddzbby>"));
    // Rows left from before are replaced, not added to.
    test::FillActivityLists(Controls());
    // Filling twice must still leave three rows below, which shows the second fill replaced the
    // first fill's rows.
    test::FillActivityLists(Controls());

    HWND latest = Controls().latestList;
    // ASSERT stops the test before the loops read rows that may be absent.
    ASSERT_EQ(test::ListRowCount(latest), 3);
    const std::wstring expected[3][3] = {{L"最新A", L"04-06", L"http://host/a"},
                                         {L"最新B", L"", L""},
                                         {L"最新C", L"04-08", L"http://host/c"}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Streaming the row and column names the failing cell in the report.
            EXPECT_EQ(test::ListCell(latest, row, column), expected[row][column]) << row << ',' << column;
        }
    }
    ASSERT_EQ(test::ListRowCount(Controls().hotList), 1);
    // Column 2 holds the address.
    EXPECT_EQ(test::ListCell(Controls().hotList, 0, 2), L"https://host/h");
}

// A line without the title tag yields no row. hotActivityRows is never set here, so the hot list
// stays empty as well.
TEST_F(ActivityLists, TextsWithoutTagsLeaveTheListsEmpty) {
    objects.latestActivityRows = ActivityListRowsOf("no tags\r\n");
    test::FillActivityLists(Controls());
    EXPECT_EQ(test::ListRowCount(Controls().latestList), 0);
    EXPECT_EQ(test::ListRowCount(Controls().hotList), 0);
}

// The 30-second bound covers cutting both texts and filling both lists.
TEST_F(ActivityLists, HugeTextsFillWithoutHanging) {
    // Ten megabytes in ten thousand long lines, and one five-megabyte line with no line feed.
    const std::string title(1000, 'T');
    std::string latest;
    for (int i = 0; i < 10000; ++i) {
        latest += title + "<hdbtbby>" + std::to_string(i) + "<hdsjbby>http://h/" + std::to_string(i) + "<hddzbby>\n";
    }
    // There is no line break, so all five million 'x' bytes become the one row's title. Only the
    // address cell is read back.
    const std::string hot = std::string(5'000'000, 'x') + "<hdbtbby>1<hdsjbby>http://x<hddzbby>";
    const auto start = std::chrono::steady_clock::now();
    objects.latestActivityRows = ActivityListRowsOf(latest);
    objects.hotActivityRows = ActivityListRowsOf(hot);
    test::FillActivityLists(Controls());
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The sizes and time are printed for the log; only the bound below fails the test.
    std::printf("cut and filled 10,000 + 1 rows from %zu + %zu bytes in %.2f s\n", latest.size(), hot.size(), seconds);
    EXPECT_LT(seconds, 30.0);
    ASSERT_EQ(test::ListRowCount(Controls().latestList), 10000);
    // The last row's address ends in its own index, showing that row order follows line order.
    EXPECT_EQ(test::ListCell(Controls().latestList, 9999, 2), L"http://h/9999");
    ASSERT_EQ(test::ListRowCount(Controls().hotList), 1);
    EXPECT_EQ(test::ListCell(Controls().hotList, 0, 2), L"http://x");
}

// Every address handed to the opener during a case, in order. SetUp and each case clear it.
std::vector<std::wstring> opened;
void RecordOpen(const std::wstring& address) { opened.push_back(address); }

// SetUp swaps in RecordOpen and fills the latest list with ten rows. TearDown puts back the opener
// that SetUp replaced, so later tests see it again.
class OpeningActivities : public ActivityLists {
protected:
    void SetUp() override {
        opened.clear();
        previous = SetShellOpener(RecordOpen);
        // Each line becomes the row with its own index, the untitled line included, so case rows
        // match line order. Rows 3 to 6 and 8 hold a file address, a local path, another scheme, a
        // leading space and a quote. Row 7 has an upper-case scheme and row 9 a non-ASCII path.
        objects.latestActivityRows = ActivityListRowsOf(Gbk(
            L"A<hdbtbby>1<hdsjbby>http://host/a<hddzbby>\n"
            L"B<hdbtbby>2<hdsjbby>https://host/b<hddzbby>\n"
            L"<hdbtbby>3<hdsjbby>http://host/untitled<hddzbby>\n"
            L"D<hdbtbby>4<hdsjbby>file:///C:/windows/system32/calc.exe<hddzbby>\n"
            L"E<hdbtbby>5<hdsjbby>C:\\windows\\system32\\calc.exe<hddzbby>\n"
            L"F<hdbtbby>6<hdsjbby>zelmar://message/?uin=1<hddzbby>\n"
            L"G<hdbtbby>7<hdsjbby> http://host/leading-space<hddzbby>\n"
            L"H<hdbtbby>8<hdsjbby>HTTP://HOST/H<hddzbby>\n"
            L"I<hdbtbby>9<hdsjbby>http://host/\" --new-window \"file:///C:/<hddzbby>\n"
            L"J<hdbtbby>10<hdsjbby>http://host/活动<hddzbby>\n"));
        test::FillActivityLists(Controls());
    }
    void TearDown() override { SetShellOpener(previous); }

    // Setting the focused state moves focus to this row alone. Selection builds up over the cases
    // because the list lacks LVS_SINGLESEL, and the expected results below match the focused row,
    // not the first or last selected one.
    void MakeCurrent(int row) {
        LVITEMW item{};
        item.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
        item.state = LVIS_FOCUSED | LVIS_SELECTED;
        SendMessageW(Controls().latestList, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    }

    ShellOpener previous = nullptr;
};

// All cases run in this order on one list. Row 9's path is expected as the percent-encoded UTF-8
// bytes of its two characters, and row 7's upper-case address is passed on unchanged.
TEST_F(OpeningActivities, OpensOnlyTheCurrentRowsWebAddress) {
    const struct {
        int row;
        std::vector<std::wstring> opened;
    } cases[] = {
        {1, {L"https://host/b"}},
        {0, {L"http://host/a"}},
        {2, {}},  // a row without title is never opened
        {3, {}},  // local files and programs are refused
        {4, {}},
        {5, {}},
        {6, {}},
        {7, {L"HTTP://HOST/H"}},
        {8, {}},  // a quote would hand the browser arguments of the server's choosing
        {9, {L"http://host/%E6%B4%BB%E5%8A%A8"}},
    };
    for (const auto& c : cases) {
        // Cleared per case so each compares only the addresses its own call opened.
        opened.clear();
        MakeCurrent(c.row);
        OpenCurrentActivity(Controls().latestList);
        EXPECT_EQ(opened, c.opened) << "row " << c.row;
    }
}

// After SetUp no row is focused or selected. The hot list has no rows because hotActivityRows
// stays empty.
TEST_F(OpeningActivities, NothingWithoutACurrentRow) {
    OpenCurrentActivity(Controls().latestList);
    OpenCurrentActivity(Controls().hotList);
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace lumbra
