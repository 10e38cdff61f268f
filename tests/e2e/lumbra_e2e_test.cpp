// Starts Lumbra.exe against a loopback copy of its site and checks what the user sees.
#include "lumbra_process.h"
#include "loopback_server.h"
#include "net/code_page_936.h"
#include "notification_area.h"
#include "screenshot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace lumbra {
namespace {

using namespace test;

constexpr char kLoopbackSite[] = "http://127.0.0.1:";

std::wstring Widen(const char* ascii) { return std::wstring(ascii, ascii + strlen(ascii)); }

std::string SiteFile(const std::string& name) {
    std::ifstream file(std::string(LUMBRA_SITE_FOLDER) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

struct ActivityLine {
    std::wstring title, time, address;
};

// The lines of an activity file, cut by hand for the lines the bundled site holds.
std::vector<ActivityLine> ActivityLines(const std::string& file) {
    std::vector<ActivityLine> lines;
    std::istringstream in(file);
    for (std::string line; std::getline(in, line);) {
        const size_t title = line.find("<hdbtbby>"), time = line.find("<hdsjbby>"), address = line.find("<hddzbby>");
        if (title == std::string::npos || time == std::string::npos || address == std::string::npos) continue;
        lines.push_back({GbkToWide(line.substr(0, title)), GbkToWide(line.substr(title + 9, time - title - 9)),
                         GbkToWide(line.substr(time + 9, address - time - 9))});
    }
    return lines;
}

// The port of the compiled site when it is this machine's loopback address, else 0.
unsigned short SitePort() {
    const std::string site = LUMBRA_SITE;
    if (site.rfind(kLoopbackSite, 0) != 0) return 0;
    return static_cast<unsigned short>(std::stoi(site.substr(strlen(kLoopbackSite))));
}

class LumbraEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        if (SitePort() == 0) GTEST_SKIP() << "the program was built for another site: " << LUMBRA_SITE;
    }

    // Waits for the process to end by itself with code 0. (Its windows and its tray icon go
    // with the process whatever it does, so only the tests inside the process can see them.)
    void ExpectCleanExit(const LumbraProcess& lumbra) {
        EXPECT_EQ(lumbra.WaitForExit(15000), std::optional<DWORD>(0));
    }
};

HWND ListWithHeader(HWND window, const std::wstring& header) {
    for (HWND list : DescendantsOfClass(window, L"SysListView32")) {
        if (RemoteHeaderText(list, 0) == header) return list;
    }
    return nullptr;
}

HWND DescendantWithTextPrefix(HWND window, const std::wstring& prefix) {
    for (HWND child : Descendants(window)) {
        if (SentWindowText(child).rfind(prefix, 0) == 0) return child;
    }
    return nullptr;
}

std::set<std::wstring> VisibleButtonTexts(HWND window) {
    std::set<std::wstring> texts;
    for (HWND button : DescendantsOfClass(window, L"Button")) {
        if (IsWindowVisible(button)) texts.insert(SentWindowText(button));
    }
    return texts;
}

// The navigation picture box whose top is at y in the window's client area.
HWND PictureBoxAt(HWND window, int y) {
    for (HWND box : DescendantsOfClass(window, L"LumbraPictureBox")) {
        RECT r{};
        GetWindowRect(box, &r);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        if (r.top == y && r.right - r.left == 88) return box;
    }
    return nullptr;
}

TEST_F(LumbraEndToEnd, ShowsTheSiteAndEndsWithCodeZeroWhenClosed) {
    LoopbackServer server(SitePort());
    if (!server.Listening()) GTEST_SKIP() << "port " << SitePort() << " is taken (is `make run` running?)";
    for (const char* name : {"rjxx.txt", "zxhd.txt", "rmhd.txt"}) {
        const std::string body = SiteFile(name);
        ASSERT_FALSE(body.empty()) << name;
        ScriptedAnswer answer;
        answer.body = body;
        server.Serve(std::string("/") + name, {answer});
    }

    LumbraProcess lumbra(Widen(LUMBRA_EXE));
    ASSERT_TRUE(lumbra.Started());
    HWND window = WaitForWindow([&] { return FindProcessWindow(lumbra.Id(), kMainWindowClass); }, 30000);
    ASSERT_NE(window, nullptr);

    HWND latest = WaitForWindow([&] { return ListWithHeader(window, L"[最新]活动名称"); }, 5000);
    HWND hot = WaitForWindow([&] { return ListWithHeader(window, L"[热门]活动名称"); }, 5000);
    ASSERT_NE(latest, nullptr);
    ASSERT_NE(hot, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return ListRowCount(latest) > 0 && ListRowCount(hot) > 0; }, 30000));

    const struct {
        HWND list;
        const char* file;
    } lists[] = {{latest, "zxhd.txt"}, {hot, "rmhd.txt"}};
    for (const auto& l : lists) {
        const auto lines = ActivityLines(SiteFile(l.file));
        ASSERT_EQ(ListRowCount(l.list), static_cast<int>(lines.size())) << l.file;
        for (int row : {0, static_cast<int>(lines.size()) - 1}) {
            EXPECT_EQ(RemoteCellText(l.list, row, 0), lines[static_cast<size_t>(row)].title) << l.file << row;
            EXPECT_EQ(RemoteCellText(l.list, row, 1), lines[static_cast<size_t>(row)].time) << l.file << row;
            EXPECT_EQ(RemoteCellText(l.list, row, 2), lines[static_cast<size_t>(row)].address) << l.file << row;
        }
    }

    HWND version = DescendantWithTextPrefix(window, L"当前版本:");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(SentWindowText(version), L"当前版本:1.0  -  最新版本:1.1  -");
    // The sixth announcement button appears 2.5 s after the start.
    const std::wstring sixth = L"公告：活动奖励以Kiwo官方页面说明为准";
    ASSERT_TRUE(WaitUntil([&] { return VisibleButtonTexts(window).count(sixth) == 1; }, 10000));
    const auto buttons = VisibleButtonTexts(window);
    for (const wchar_t* caption : {L"公告：Lumbra 1.1 已发布，活动列表加载更快！", L"公告：双击活动标题即可打开活动页面",
                                   sixth.c_str()}) {
        EXPECT_EQ(buttons.count(caption), 1u) << testing::PrintToString(std::wstring(caption));
    }
    EXPECT_EQ(server.RequestCount("/zxhd.txt"), 1);
    EXPECT_EQ(TrayIconsWithTip(L"Lumbra").size(), 1u);
    // The help window opens in front of the main window.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SaveScreenshot(SettledCapture(window), L"e2e_site");

    // The navigation picture box "最新活动" switches from the first page to the latest list's.
    HWND latestBox = PictureBoxAt(window, 296);
    ASSERT_NE(latestBox, nullptr);
    EXPECT_FALSE(IsWindowVisible(latest));
    PostMessageW(latestBox, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    PostMessageW(latestBox, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(latest) != FALSE; }, 3000));
    EXPECT_FALSE(IsWindowVisible(hot));
    SaveScreenshot(SettledCapture(window), L"e2e_latest_list");

    PostMessageW(window, WM_CLOSE, 0, 0);
    ExpectCleanExit(lumbra);
}

// Without its texts the program says so and ends with code 0 once the message is closed.
class LumbraWithoutSite : public LumbraEndToEnd, public testing::WithParamInterface<bool> {};

// A box is dressed once it fades in: until then it is not layered, and reads as opaque.
// The program's failure boxes once two are up (its loaders' attempts are then over); fewer
// when they did not come within the wait.
std::vector<HWND> TwoFailureBoxes(const LumbraProcess& lumbra) {
    std::vector<HWND> boxes;
    WaitUntil([&] {
        boxes = FindProcessWindows(lumbra.Id(), L"#32770", L"盒子提示：");
        return boxes.size() == 2;
    }, 30000);
    return boxes;
}

bool FadedIn(HWND box) { return (GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_LAYERED) && WindowAlpha(box) >= 220; }

std::wstring BoxTexts(HWND box) {
    std::wstring texts;
    for (HWND child : DescendantsOfClass(box, L"Static")) texts += SentWindowText(child) + L"|";
    return texts;
}

TEST_P(LumbraWithoutSite, ReportsTheFailureAndEnds) {
    const bool emptyBodies = GetParam();  // else nothing listens: every connection is refused
    std::optional<LoopbackServer> server;
    if (emptyBodies) {
        server.emplace(SitePort());  // no script: every file is answered with an empty body
        if (!server->Listening()) GTEST_SKIP() << "port " << SitePort() << " is taken";
    }
    LumbraProcess lumbra(Widen(LUMBRA_EXE));
    ASSERT_TRUE(lumbra.Started());
    // Each loader gives up with its own message.
    const std::vector<HWND> boxes = TwoFailureBoxes(lumbra);
    ASSERT_EQ(boxes.size(), 2u);
    if (emptyBodies) {
        // Five attempts each; the hot list is never asked for.
        EXPECT_EQ(server->RequestCount("/rjxx.txt"), 5);
        EXPECT_EQ(server->RequestCount("/zxhd.txt"), 5);
        EXPECT_EQ(server->RequestCount("/rmhd.txt"), 0);
    }
    const std::wstring texts = BoxTexts(boxes[0]) + BoxTexts(boxes[1]);
    for (const wchar_t* message : {L"抱歉,获取软件信息失败,确定后自动关闭盒子！", L"抱歉,获取最新活动失败,确定后自动关闭盒子！"}) {
        EXPECT_NE(texts.find(message), std::wstring::npos) << testing::PrintToString(texts);
    }
    HWND box = boxes[0];
    EXPECT_TRUE(WaitUntil([&] { return FadedIn(box); }, 3000));
    SaveScreenshot(SettledCapture(box), emptyBodies ? L"e2e_empty_bodies" : L"e2e_unreachable");

    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ExpectCleanExit(lumbra);
}

// Closing the window ends the program at once, whatever its loaders are doing: here they are
// blocked in their failure messages.
TEST_F(LumbraEndToEnd, ClosingWhileTheLoadersWaitEndsWithCodeZero) {
    LumbraProcess lumbra(Widen(LUMBRA_EXE));
    ASSERT_TRUE(lumbra.Started());
    ASSERT_NE(WaitForWindow([&] { return FindProcessWindow(lumbra.Id(), L"#32770", L"盒子提示："); }, 30000), nullptr);
    HWND window = FindProcessWindow(lumbra.Id(), kMainWindowClass);
    ASSERT_NE(window, nullptr);
    PostMessageW(window, WM_CLOSE, 0, 0);
    ExpectCleanExit(lumbra);
}

// Two failure boxes at once, each dressed on its own loader's thread with the fonts of the prefix
// (Wine's own among them): both draw their message, not a row of empty boxes or nothing. The
// latest list arriving lets the hot list be asked for and fail instead.
struct FailurePair {
    const char* name;
    bool latestServed;
    const wchar_t* listMessage;
};

class BothFailureBoxes : public LumbraEndToEnd, public testing::WithParamInterface<FailurePair> {};

HWND StaticWithText(const std::vector<HWND>& boxes, const std::wstring& text) {
    for (HWND box : boxes) {
        for (HWND child : DescendantsOfClass(box, L"Static")) {
            if (SentWindowText(child) == text) return child;
        }
    }
    return nullptr;
}

// Pixels of part as dark as text ink over the box's light ground.
int DarkPixels(const ScreenCapture& shot, const RECT& part) {
    int dark = 0;
    for (const uint32_t pixel : shot.Part(part)) {
        dark += (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF) < 3 * 90 ? 1 : 0;
    }
    return dark;
}

TEST_P(BothFailureBoxes, BothDrawTheirTexts) {
    const FailurePair& pair = GetParam();
    LoopbackServer server(SitePort());  // unscripted files are answered with an empty body
    if (!server.Listening()) GTEST_SKIP() << "port " << SitePort() << " is taken";
    if (pair.latestServed) {
        ScriptedAnswer answer;
        answer.body = SiteFile("zxhd.txt");
        server.Serve("/zxhd.txt", {answer});
    }
    LumbraProcess lumbra(Widen(LUMBRA_EXE));
    ASSERT_TRUE(lumbra.Started());
    const std::vector<HWND> boxes = TwoFailureBoxes(lumbra);
    ASSERT_EQ(boxes.size(), 2u);
    // Faded in, one above the other at the screen's left, clear of each other.
    RECT both{};
    int top = 10;
    for (HWND box : boxes) {
        EXPECT_TRUE(WaitUntil([&] { return FadedIn(box); }, 3000));
        SetWindowPos(box, nullptr, 10, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT at{};
        GetWindowRect(box, &at);
        UnionRect(&both, &both, &at);
        top = at.bottom + 10;
    }
    // The help window opens once the main window is painted, before or after the boxes; without
    // a window manager Wine may stack it over a box shown before it, so it is moved clear of them.
    HWND help = nullptr;
    WaitUntil([&] { return (help = FindProcessWindow(lumbra.Id(), L"LumbraHelpWindow")) != nullptr; }, 5000);
    if (help) SetWindowPos(help, nullptr, both.right + 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const ScreenCapture screen = SettledCapture(nullptr);
    ASSERT_FALSE(screen.Empty());
    EXPECT_FALSE(SaveScreenshot(ScreenCapture{both, screen.Part(both)},
                                L"e2e_two_failure_boxes_" + Widen(pair.name)).empty());
    for (const wchar_t* message : {L"抱歉,获取软件信息失败,确定后自动关闭盒子！", pair.listMessage}) {
        const HWND text = StaticWithText(boxes, message);
        ASSERT_NE(text, nullptr) << testing::PrintToString(std::wstring(message));
        RECT area{};
        GetWindowRect(text, &area);
        // Twenty glyphs of ink; a box whose text is missing has none.
        EXPECT_GT(DarkPixels(screen, area), 200) << testing::PrintToString(std::wstring(message)) << " in "
                                                 << area.left << "," << area.top << "-" << area.right << ","
                                                 << area.bottom;
    }

    PostMessageW(boxes[0], WM_COMMAND, IDOK, 0);
    ExpectCleanExit(lumbra);
}

INSTANTIATE_TEST_SUITE_P(Loaders, BothFailureBoxes,
                         testing::Values(FailurePair{"latest", false, L"抱歉,获取最新活动失败,确定后自动关闭盒子！"},
                                         FailurePair{"hot", true, L"抱歉,获取热门活动失败,确定后自动关闭盒子！"}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Sites, LumbraWithoutSite, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "EmptyBodies" : "Unreachable"; });

}  // namespace
}  // namespace lumbra
