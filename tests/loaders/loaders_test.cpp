// The three workers against a loopback site: captions, retries, stored rows and the failure path.
#include "app/loaders.h"
#include "app/process_objects.h"
#include "app/site_address.h"
#include "loopback_server.h"
#include "lumbra_process.h"
#include "main_window_double.h"
#include "net/code_page_936.h"
#include "net/web_page_access.h"
#include "screenshot.h"

#include <gtest/gtest.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>

namespace lumbra {
namespace {

using test::LoopbackServer;
using test::PumpUntil;
using test::ScriptedAnswer;
using test::WindowText;

// Converts wide text to the code page 936 bytes the server sends.
std::string Gbk(const std::wstring& text) { return WideToGbk(text); }

// closeMidBody makes the server drop the connection partway through the body.
ScriptedAnswer Body(std::string body, bool closeMidBody = false) {
    ScriptedAnswer answer;
    answer.body = std::move(body);
    answer.closeMidBody = closeMidBody;
    return answer;
}

// MainWindowDouble gives each button this caption at creation, and a button leaves it only when a
// loader writes.
const std::wstring kPlaceholder = L"公告：正在获取,请销等...";
// Expected in the slots for which the served text gives no caption.
const std::wstring kNoAnnouncement = L"公告：暂无内容！";

// SetUp fails the test at once if the server is not listening, then points the loaders at it.
class Loaders : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Listening());
        SetSiteBase(server.BaseAddress());
    }

    const MainWindowControls& Controls() const { return window.Controls(); }
    // Buttons are numbered from 1 here, matching the captions' order.
    HWND Button(int n) const { return Controls().announcementButtons[static_cast<size_t>(n - 1)]; }

    ProcessObjects objects;
    LoopbackServer server;
    test::MainWindowDouble window;
};

// Three answers are scripted, so three requests mean the two bad bodies were retried and the third
// was used.
TEST_F(Loaders, SoftwareInfoIsRetriedUntilATextArrives) {
    // An empty body and a body starting with a zero byte both count as failed attempts.
    server.Serve("/rjxx.txt", {Body(""),
                               Body(std::string("\0sdjasd", 7)),
                               Body(Gbk(L"sdjasd（1.1）akxsds\r\nxksdfs（第一）ksdjsd\r\n"
                                        L"dqwknd（第三\r\n续）oosdka\r\nxaskno（第六）dwqhbs"))});
    StartSoftwareInfoLoader(Controls());
    // Waits up to 20 seconds for button 6 to change.
    ASSERT_TRUE(PumpUntil([&] { return WindowText(Button(6)) != kPlaceholder; }, 20000));

    // The current version 1.0 matches objects.softwareInfo, checked below; the latest version 1.1
    // comes from the first bracket pair in the text.
    EXPECT_EQ(WindowText(Controls().versionLabel), L"当前版本:1.0  -  最新版本:1.1  -");
    // Captions sit between full-width brackets and keep any line break inside them. Slots with no
    // caption in the text get kNoAnnouncement.
    const std::wstring expected[] = {L"第一", kNoAnnouncement, L"第三\r\n续", kNoAnnouncement, kNoAnnouncement, L"第六"};
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(WindowText(Button(n)), expected[n - 1]) << "button " << n;
    EXPECT_EQ(server.RequestCount("/rjxx.txt"), 3);
    EXPECT_EQ(objects.softwareInfo.currentVersion, "1.0");
    // Pumping 200 ms more lets any late message reach the window, so a stray request to end the
    // process would be counted.
    test::PumpFor(200);
    EXPECT_EQ(window.EndProcessCount(), 0);
}

// The server drops the connection partway through the body. Version 2.5, no caption for button 1
// and a single request show the loader kept what arrived before the drop and did not retry.
TEST_F(Loaders, SoftwareInfoUsesABodyCutOffMidway) {
    const std::string head = Gbk(L"sdjasd（2.5）akxsds");
    server.Serve("/rjxx.txt", {Body(head + std::string(head.size(), ' ') + Gbk(L"xksdfs（lost）ksdjsd"), true)});
    StartSoftwareInfoLoader(Controls());
    ASSERT_TRUE(PumpUntil([&] { return WindowText(Button(6)) != kPlaceholder; }, 20000));
    EXPECT_EQ(WindowText(Controls().versionLabel), L"当前版本:1.0  -  最新版本:2.5  -");
    EXPECT_EQ(WindowText(Button(1)), kNoAnnouncement);
    EXPECT_EQ(server.RequestCount("/rjxx.txt"), 1);
}

TEST_F(Loaders, SoftwareInfoShowsAMegabyteAnnouncement) {
    // The string is 1 << 19 = 524,288 characters, two bytes each in code page 936, so 1,048,576
    // bytes.
    const std::wstring big(1 << 19, L'公');  // a megabyte in code page 936
    server.Serve("/rjxx.txt", {Body(Gbk(L"xksdfs（" + big + L"）ksdjsd"))});
    StartSoftwareInfoLoader(Controls());
    // The larger transfer gets 30 seconds instead of 20.
    ASSERT_TRUE(PumpUntil([&] { return WindowText(Button(1)) != kPlaceholder; }, 30000));
    EXPECT_EQ(WindowText(Button(1)), big);
}

// No server is needed, since the reveal only shows the hidden buttons one after another.
TEST_F(Loaders, AnnouncementsAppearOneByOne) {
    StartAnnouncementReveal(Controls());
    const DWORD start = GetTickCount();
    // Within a second button 1 shows, while button 2 is still hidden.
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(Button(1)) != FALSE; }, 1000));
    EXPECT_FALSE(IsWindowVisible(Button(2)));
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(Button(6)) != FALSE; }, 5000));
    const DWORD elapsed = GetTickCount() - start;
    // GetTickCount differences are unsigned and survive the counter wrapping around. All six
    // buttons must be showing between 2.4 and 4 seconds after the start.
    EXPECT_GE(elapsed, 2400u);
    EXPECT_LE(elapsed, 4000u);
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(IsWindowVisible(Button(n))) << "button " << n;
}

// Two empty latest bodies come before the real one, so three latest requests and one hot request
// are expected.
TEST_F(Loaders, ActivityTextsAreRetriedStoredAndHandedToTheWindow) {
    const std::string latest = Gbk(L"活动A<hdbtbby>2014-04-06<hdsjbby>http://host/a.html<hddzbby>\r\n");
    const std::string hot = Gbk(L"热门B<hdbtbby>2014-05-01<hdsjbby>http://host/b.html<hddzbby>\r\n");
    server.Serve("/zxhd.txt", {Body(""), Body(""), Body(latest)});
    server.Serve("/rmhd.txt", {Body(hot)});
    StartActivityLoader(Controls());
    ASSERT_TRUE(PumpUntil([&] { return window.RowsLoadedCount() > 0; }, 20000));

    // The stored rows are wide text converted from the served bytes.
    const ActivityListRows expectedLatest = {{L"活动A", L"2014-04-06", L"http://host/a.html"}};
    const ActivityListRows expectedHot = {{L"热门B", L"2014-05-01", L"http://host/b.html"}};
    EXPECT_EQ(objects.latestActivityRows, expectedLatest);
    EXPECT_EQ(objects.hotActivityRows, expectedHot);
    EXPECT_EQ(server.RequestCount("/zxhd.txt"), 3);
    EXPECT_EQ(server.RequestCount("/rmhd.txt"), 1);
    test::PumpFor(200);
    // After 200 ms more the count is still 1, so the rows-loaded message is posted only once.
    EXPECT_EQ(window.RowsLoadedCount(), 1);
    EXPECT_EQ(window.EndProcessCount(), 0);
}

// Returns 0 when the query fails, and std::max below then leaves peak as it was.
size_t WorkingSet() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    return K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) ? counters.WorkingSetSize : 0;
}

// The endless answer keeps repeating the line, so the loader can only finish by stopping at
// kBodyLimit.
TEST_F(Loaders, AnEndlessActivityTextFillsTheListFromItsFirstPart) {
    // Each line is 257 bytes: 210 for the 105 title characters and 47 for the tags, time, address
    // and CRLF.
    const std::string line =
        Gbk(L"无尽的活动" + std::wstring(100, L'长') + L"<hdbtbby>04-06<hdsjbby>http://host/a<hddzbby>\r\n");
    ScriptedAnswer endless = Body(line);
    endless.endless = true;
    server.Serve("/zxhd.txt", {endless});
    server.Serve("/rmhd.txt", {Body(Gbk(L"热门<hdbtbby>05-01<hdsjbby>http://host/h<hddzbby>"))});
    const size_t before = WorkingSet();
    size_t peak = before;
    const DWORD start = GetTickCount();
    StartActivityLoader(Controls());
    // The working set is sampled on every poll to catch its peak while the body is read.
    ASSERT_TRUE(PumpUntil([&] {
        peak = std::max(peak, WorkingSet());
        return window.RowsLoadedCount() > 0;
    }, 30000));
    const DWORD loaded = GetTickCount();
    test::FillActivityLists(Controls());
    peak = std::max(peak, WorkingSet());
    std::printf("endless text: loaded in %lu ms, lists filled in %lu ms, working set grew by %zu MB at most\n",
                static_cast<unsigned long>(loaded - start), static_cast<unsigned long>(GetTickCount() - loaded),
                (peak - before) >> 20);

    // The working set may grow by less than 256 MB.
    EXPECT_LT(peak - before, size_t{256} << 20);
    // Every whole line is a row, and so is the line cut at the limit once its title tag arrived.
    HWND latest = Controls().latestList;
    const int wholeLines = static_cast<int>(kBodyLimit / line.size());
    // The title tag ends at byte 219 of a line (210 title bytes plus 9). The cut line therefore
    // counts as a row when kBodyLimit modulo 257 is 219 or more.
    const bool cutLineHasTitle = kBodyLimit % line.size() >= line.find("<hdbtbby>") + 9;
    ASSERT_EQ(test::ListRowCount(latest), wholeLines + (cutLineHasTitle ? 1 : 0));
    // The first row and the last whole line are checked for complete time and address cells.
    for (int row : {0, wholeLines - 1}) {
        EXPECT_EQ(test::ListCell(latest, row, 1), L"04-06") << row;
        EXPECT_EQ(test::ListCell(latest, row, 2), L"http://host/a") << row;
    }
    EXPECT_EQ(test::ListCell(Controls().hotList, 0, 2), L"http://host/h");
    EXPECT_EQ(window.EndProcessCount(), 0);
}

// The failure path: five attempts, the message box owned by the window, and only once it is
// closed the request to end the process.
struct FailureCase {
    // Used as the test name and in the screenshot's file name.
    const char* name;
    // The loader started for this case; the hot case starts the same activity loader as the latest
    // case.
    void (*start)(const MainWindowControls&);
    const char* failingPath;
    const char* servedPath;  // answered with a text first, or null
    std::wstring message;
    bool exclamationIcon;  // style 48 shows one, the activity lists' 0x40000 none
};

// Joins the Loaders fixture, with its server and window, to the case parameter.
class LoaderFailure : public Loaders, public testing::WithParamInterface<FailureCase> {};

// "#32770" is the window class of standard dialog boxes, message boxes included. Returns the first
// top-level one owned by owner, or null.
HWND FindOwnedMessageBox(HWND owner) {
    for (HWND window : test::TopLevelWindows()) {
        if (test::ClassOf(window) == L"#32770" && GetWindow(window, GW_OWNER) == owner) return window;
    }
    return nullptr;
}

// Joins every descendant's text with line breaks so the message can be found anywhere in the box.
std::wstring ChildTexts(HWND box) {
    std::wstring texts;
    for (HWND child : test::Descendants(box)) texts += WindowText(child) + L"\n";
    return texts;
}

// True when a visible child answers STM_GETICON with a nonzero icon handle.
bool ShowsIcon(HWND box) {
    for (HWND child : test::Descendants(box)) {
        if (IsWindowVisible(child) && SendMessageW(child, STM_GETICON, 0, 0) != 0) return true;
    }
    return false;
}

TEST_P(LoaderFailure, IsReportedAndEndsTheProgramWhenClosed) {
    const FailureCase& c = GetParam();
    // In the hot case the latest text is served first so the loader gets as far as the hot text.
    // The failing path is never served.
    if (c.servedPath != nullptr) server.Serve(c.servedPath, {Body("x<hdbtbby>1<hdsjbby>http://x<hddzbby>")});
    c.start(Controls());

    HWND box = nullptr;
    // Allows up to 30 seconds for five failed attempts and the box to appear.
    ASSERT_TRUE(PumpUntil([&] { return (box = FindOwnedMessageBox(Controls().window)) != nullptr; }, 30000));
    // The result is ignored; the checks below don't need the box to be shown yet.
    PumpUntil([&] { return IsWindowVisible(box) != FALSE; }, 2000);
    test::PumpFor(400);  // let it fade in for the screenshot
    test::SaveScreenshot(box, std::wstring(L"load_failure_") + std::wstring(c.name, c.name + strlen(c.name)));

    EXPECT_EQ(WindowText(box), L"盒子提示：");
    EXPECT_NE(ChildTexts(box).find(c.message), std::wstring::npos) << testing::PrintToString(ChildTexts(box));
    EXPECT_EQ(ShowsIcon(box), c.exclamationIcon);
    // Exactly five attempts are made before giving up.
    EXPECT_EQ(server.RequestCount(c.failingPath), 5);
    // The process is not asked to end while the box is still open.
    EXPECT_EQ(window.EndProcessCount(), 0);
    if (std::string(c.failingPath) == "/zxhd.txt") {
        // A failed latest text stops the loader before it requests the hot text.
        EXPECT_EQ(server.RequestCount("/rmhd.txt"), 0);
    }

    // Posting IDOK closes the box as pressing OK would. The end-process message must follow within
    // 5 seconds.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(PumpUntil([&] { return window.EndProcessCount() == 1; }, 5000));
    EXPECT_FALSE(IsWindow(box));
    // On failure the rows-loaded message is never posted.
    EXPECT_EQ(window.RowsLoadedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Loaders, LoaderFailure,
    testing::Values(FailureCase{"software_info", StartSoftwareInfoLoader, "/rjxx.txt", nullptr,
                                L"抱歉,获取软件信息失败,确定后自动关闭盒子！", true},
                    FailureCase{"latest", StartActivityLoader, "/zxhd.txt", nullptr,
                                L"抱歉,获取最新活动失败,确定后自动关闭盒子！", false},
                    FailureCase{"hot", StartActivityLoader, "/rmhd.txt", "/zxhd.txt",
                                L"抱歉,获取热门活动失败,确定后自动关闭盒子！", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbra
