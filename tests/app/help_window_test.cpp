// The help window: opened with the main window, four answers in topmost boxes, closing it alone.
#include "app/help_window.h"
#include "main_window_fixture.h"
#include "message_box_watcher.h"
#include "resource_usage.h"
#include "screenshot.h"
#include "skin/skin_table.h"

#include <tlhelp32.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>

namespace lumbra::test {
namespace {

namespace hw = help_window;

using HelpWindowTest = MainWindowTest;

TEST_F(HelpWindowTest, OpensWithTheMainWindowInItsDesign) {
    HWND help = HelpWindowShown();
    ASSERT_TRUE(help);
    EXPECT_TRUE(IsWindowVisible(help));
    EXPECT_EQ(WindowText(help), L"Lumbra - 新手帮助 - ");
    EXPECT_EQ(GetWindow(help, GW_OWNER), nullptr);
    // It comes up in front of the main window.
    HWND front = GetTopWindow(nullptr);
    while (front && front != help && front != window_.Window()) front = GetWindow(front, GW_HWNDNEXT);
    EXPECT_EQ(front, help);
    RECT frame, client;
    GetWindowRect(help, &frame);
    GetClientRect(help, &client);
    EXPECT_EQ(frame.left, 50);
    EXPECT_EQ(frame.top, 50);
    EXPECT_EQ(client.right, 480);
    EXPECT_EQ(client.bottom, 261);

    struct Expected {
        int id;
        int parent;  // 0: the window
        RECT place;
        const wchar_t* text;
    };
    const Expected controls[] = {
        {hw::图片框1, 0, {133, 5, 339, 68}, L""},
        {hw::分组框_新手上路_1, 0, {8, 76, 233, 148}, L""},
        {hw::按钮_认识盒子, hw::分组框_新手上路_1, {2, 7, 224, 70}, L"认识Lumbra有什么用？"},
        {hw::分组框_新手上路_2, 0, {244, 76, 469, 148}, L""},
        {hw::按钮_为什么部分杀毒软件会报毒, hw::分组框_新手上路_2, {2, 7, 224, 70}, L"为什么部分杀毒软件会报毒？"},
        {hw::分组框_新手上路_3, 0, {8, 151, 233, 223}, L""},
        {hw::按钮_最新活动几天以内更新的, hw::分组框_新手上路_3, {2, 7, 224, 70}, L"最新活动类几天以内更新的？"},
        {hw::分组框_新手上路_4, 0, {244, 151, 469, 223}, L""},
        {hw::按钮_如何申请友情链接, hw::分组框_新手上路_4, {2, 7, 224, 70}, L"如何申请友情链接？"},
        {hw::按钮_关闭窗口, 0, {376, 230, 468, 253}, L"关闭"},
    };
    for (const Expected& e : controls) {
        SCOPED_TRACE(e.id);
        HWND control = DescendantWithId(help, e.id);
        ASSERT_TRUE(control);
        EXPECT_EQ(GetParent(control), e.parent ? DescendantWithId(help, e.parent) : help);
        const RECT place = PlaceInParent(control);
        EXPECT_TRUE(EqualRect(&place, &e.place)) << place.left << ',' << place.top << ',' << place.right << ','
                                                  << place.bottom;
        EXPECT_EQ(WindowText(control), e.text);
    }

    RedrawWindow(help, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpFor(100);
    EXPECT_FALSE(SaveScreenshot(help, L"help_window").empty());
}

// Whether the window and everything in it are painted: nothing left in an update region.
bool NothingLeftToPaint(HWND window) {
    if (GetUpdateRect(window, nullptr, FALSE)) return false;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!NothingLeftToPaint(child)) return false;
    }
    return true;
}

// What the main window showed when the help window was being made.
bool mainWindowOnScreenFirst = false;
LRESULT CALLBACK WatchHelpWindowCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const auto* create = reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
        HWND main = FindWindowW(L"LumbraMainWindow", nullptr);
        if (!IS_INTRESOURCE(create->lpszClass) && lstrcmpW(create->lpszClass, kHelpWindowClass) == 0) {
            mainWindowOnScreenFirst = main && IsWindowVisible(main) && NothingLeftToPaint(main);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The help window is made once the main window is on the screen, controls and all, and the
// message loop has handled what was pending, so that it holds up neither the main window's first
// paint nor the loaders' texts; it still comes up in front.
class HelpWindowAtStart : public MainWindowTest {
protected:
    void SetUp() override {
        mainWindowOnScreenFirst = false;
        HHOOK hook = SetWindowsHookExW(WH_CBT, WatchHelpWindowCreation, nullptr, GetCurrentThreadId());
        MainWindowTest::SetUp();
        HelpWindowShown();
        UnhookWindowsHookEx(hook);
    }
};

TEST_F(HelpWindowAtStart, OpensOnceTheMainWindowIsOnTheScreen) {
    ASSERT_TRUE(HelpWindowShown());
    EXPECT_TRUE(mainWindowOnScreenFirst);
}

TEST_F(HelpWindowTest, EachQuestionIsAnsweredInATopmostBox) {
    HWND help = HelpWindowShown();
    ASSERT_TRUE(help);
    const std::pair<int, std::wstring> answers[] = {
        {hw::按钮_认识盒子,
         L"Lumbra,采用多线程获取最新Kiwo活动！\r\n\r\n让你随时随地的观看最新活动，不用上网自己找！\r\n\r\n"
         L"方便、好用、所以说是屌丝的好帮手！\r\n     "},
        {hw::按钮_为什么部分杀毒软件会报毒,
         L"Lumbra,由Qorin编程,每一个新生成的EXE文件对于杀软来说都是未知的！\r\n\r\n"
         L"都应判断为可疑,只不过许多语言生成EXE的统一特征已经被杀软认可了所以列为安全！\r\n\r\n"
         L"Qorin做外挂木马的太多了,不太安全,如果杀毒软件报毒,可能是误报！\r\n     "},
        {hw::按钮_最新活动几天以内更新的, L"最新活动类,是在1天内更新的,请你放心！"},
        {hw::按钮_如何申请友情链接,
         L"如何向Lumbra官网添加自己的网站链接？\r\n\r\n必须要以下条件：\r\n\r\n1、您的官网要有百度收录\r\n\r\n"
         L"2、每日IP访问大于1000\r\n\r\n3、添加本官网友情链接\r\n\r\n4、不能有色情、不良等内容！\r\n\r\n"
         L"完成以上4点,免费向官方客服^Aven申请！\r\n     "},
    };
    for (const auto& [button, text] : answers) {
        SCOPED_TRACE(button);
        CaughtBoxes().clear();
        auto seen = std::async(std::launch::async, AnswerNextMessageBox, GetCurrentThreadId(), 10000);
        SendMessageW(DescendantWithId(help, button), BM_CLICK, 0, 0);  // returns once the box is closed
        const auto box = seen.get();
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->text, text);
        EXPECT_EQ(box->title, L"盒子提示：");
        EXPECT_EQ(box->owner, help);
        EXPECT_TRUE(box->exStyle & WS_EX_TOPMOST);
        EXPECT_FALSE(box->hasIcon);
        EXPECT_EQ(CaughtBoxes(), std::vector<HWND>{box->box});
        EXPECT_TRUE(IsWindow(help));
    }
}

// Looks at the next box of thread once it has faded in, then presses OK.
struct DressedAnswer {
    bool dressed = false;
    int alpha = -1;
};
BOOL CALLBACK TakeVisibleDialog(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

DressedAnswer PhotographNextBox(DWORD thread, const std::wstring& name) {
    DressedAnswer seen;
    HWND box = nullptr;
    for (int i = 0; i < 500 && !box; ++i) {
        Sleep(20);
        EnumThreadWindows(thread, TakeVisibleDialog, reinterpret_cast<LPARAM>(&box));
    }
    if (!box) return seen;
    seen.dressed = TheSkinTable().RecordOf(box) != nullptr;
    BYTE alpha = 0;
    for (int i = 0; i < 100 && alpha < 220; ++i) {
        Sleep(20);
        GetLayeredWindowAttributes(box, nullptr, &alpha, nullptr);
    }
    seen.alpha = alpha;
    SaveScreenshot(SettledCapture(box), name);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return seen;
}

TEST_F(HelpWindowTest, AnAnswerIsDressedAndFadesIn) {
    HWND help = HelpWindowShown();
    ASSERT_TRUE(help);
    auto seen = std::async(std::launch::async, PhotographNextBox, GetCurrentThreadId(), L"help_answer");
    SendMessageW(DescendantWithId(help, hw::按钮_如何申请友情链接), BM_CLICK, 0, 0);
    const DressedAnswer answer = seen.get();
    EXPECT_TRUE(answer.dressed);
    EXPECT_EQ(answer.alpha, 220);
}

int ThreadsOfThisProcess() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int threads = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        threads += entry.th32OwnerProcessID == GetCurrentProcessId() ? 1 : 0;
    }
    CloseHandle(snapshot);
    return threads;
}

// Every answer is a dressed box with its own fade thread, record and controls; closed as soon as
// it shows, mostly in the middle of its fade, it leaves none of them behind.
TEST_F(HelpWindowTest, TwoHundredAnswersLeaveNothingBehind) {
    // The loaders' last changes to the main window make and drop objects of their own.
    WaitForWorkersToEnd();
    HWND help = HelpWindowShown();
    ASSERT_TRUE(help);
    HWND question = DescendantWithId(help, hw::按钮_最新活动几天以内更新的);
    auto answer = [&](int times) {
        for (int i = 0; i < times; ++i) {
            auto seen = std::async(std::launch::async, AnswerNextMessageBox, GetCurrentThreadId(), 10000);
            SendMessageW(question, BM_CLICK, 0, 0);
            ASSERT_TRUE(seen.get().has_value());
        }
    };
    const int tableBefore = TheSkinTable().Size();
    // Wine's GDI count settles over the first few dozen boxes.
    answer(60);
    PumpFor(100);
    const ResourceUsage before = MeasureResources();
    const int threadsBefore = ThreadsOfThisProcess();
    const auto start = std::chrono::steady_clock::now();
    answer(200);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    PumpFor(100);
    const ResourceUsage after = MeasureResources();
    const int threadsAfter = ThreadsOfThisProcess();
    std::printf("200 help answers in %.1f s: GDI %lu -> %lu, USER %lu -> %lu, threads %d -> %d, private %.1f -> %.1f MB\n",
                seconds, before.gdiObjects, after.gdiObjects, before.userObjects, after.userObjects, threadsBefore,
                threadsAfter, before.pagefile / 1048576.0, after.pagefile / 1048576.0);
    EXPECT_EQ(TheSkinTable().Size(), tableBefore);
    EXPECT_LE(after.gdiObjects, before.gdiObjects + 2);
    EXPECT_LE(after.userObjects, before.userObjects + 2);
    EXPECT_LE(threadsAfter, threadsBefore);
    EXPECT_LT(after.pagefile, before.pagefile + 2 * 1024 * 1024) << before.pagefile << " -> " << after.pagefile;
}

TEST_F(HelpWindowTest, ClosingItLeavesTheProgramRunning) {
    HWND help = HelpWindowShown();
    ASSERT_TRUE(help);
    EXPECT_EQ(LoadHelpWindow(), help);  // the open one comes forward, no second window

    SendMessageW(DescendantWithId(help, hw::按钮_关闭窗口), BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindow(help));
    help = LoadHelpWindow();
    ASSERT_TRUE(IsWindow(help));
    SendMessageW(help, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(help));

    MSG quit;
    EXPECT_FALSE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
    EXPECT_TRUE(IsWindowVisible(window_.Window()));
}

// It has no owner, yet it goes with the main window, its skin record included, while the drawing
// session still runs.
TEST_F(HelpWindowTest, GoesWithTheMainWindow) {
    HWND help = HelpWindowShown();
    ASSERT_TRUE(help);
    ASSERT_NE(TheSkinTable().Find(help), 0);
    WaitForWorkersToEnd();
    SendMessageW(window_.Window(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(help));
    EXPECT_EQ(TheSkinTable().Find(help), 0);
    EXPECT_EQ(RunMessageLoop(), 0);
}

}  // namespace
}  // namespace lumbra::test
