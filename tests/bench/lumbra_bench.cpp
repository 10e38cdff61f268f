// Start-up to filled lists against a loopback site, the three raw fetches alone, cutting the rows
// of a 10,000-line text, filling 50,000 rows into a plain and into a skinned list, and one message
// box until it has faded in.
#include "app/activity_lists_fill.h"
#include "app/activity_rows.h"
#include "app/plain_containers.h"
#include "app/process_objects.h"
#include "app/site_address.h"
#include "controls/list/list_registration.h"
#include "draw/gdiplus_session.h"
#include "skin/apply_window_skin.h"
#include "skin/skin_settings.h"
#include "loopback_server.h"
#include "lumbra_process.h"
#include "net/web_page_access.h"
#include "skin/message_box.h"

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace lumbra;
using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;
constexpr char kLoopbackSite[] = "http://127.0.0.1:";

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Report(const char* what, std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    std::printf("%-44s min %8.1f ms   median %8.1f ms   (%zu runs)\n", what, samples.front(),
                samples[samples.size() / 2], samples.size());
}

std::string SiteFile(const char* name) {
    std::ifstream file(std::string(LUMBRA_SITE_FOLDER) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

bool ListsFilled(HWND window) {
    const auto lists = test::DescendantsOfClass(window, L"SysListView32");
    return lists.size() >= 2 && std::all_of(lists.begin(), lists.end(), [](HWND l) { return test::ListRowCount(l) > 0; });
}

// From CreateProcess to both lists filled; nothing when the program did not get there.
std::optional<double> StartUpRun() {
    const std::string exe = LUMBRA_EXE;
    const auto start = Clock::now();
    test::LumbraProcess lumbra(std::wstring(exe.begin(), exe.end()));
    if (!lumbra.Started()) return std::nullopt;
    HWND window = nullptr;
    while (Clock::now() - start < std::chrono::seconds(30)) {
        if (!window) window = test::FindProcessWindow(lumbra.Id(), test::kMainWindowClass);
        if (window && ListsFilled(window)) {
            const double elapsed = Milliseconds(Clock::now() - start);
            PostMessageW(window, WM_CLOSE, 0, 0);
            lumbra.WaitForExit(10000);
            return elapsed;
        }
        Sleep(2);
    }
    return std::nullopt;
}

HWND CreateList(HWND parent) {
    HWND list = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 500,
                                300, parent, nullptr, nullptr, nullptr);
    for (int i = 0; i < 3; ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_WIDTH;
        column.cx = i == 0 ? 350 : i == 1 ? 125 : 0;
        SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
    return list;
}

BOOL CALLBACK TakeVisibleDialog(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// From the SkinnedMessageBox call on a worker to the box at its final alpha; nothing when it
// did not get there.
std::optional<double> MessageBoxRun() {
    std::atomic<DWORD> thread{0};
    const auto start = Clock::now();
    std::thread worker([&] {
        thread = GetCurrentThreadId();
        SkinnedMessageBox(nullptr, L"抱歉,获取软件信息失败,确定后自动关闭盒子！", MB_ICONEXCLAMATION, L"盒子提示：");
    });
    std::optional<double> elapsed;
    HWND box = nullptr;
    while (Clock::now() - start < std::chrono::seconds(10)) {
        BYTE alpha = 0;
        if (!box && thread) EnumThreadWindows(thread, TakeVisibleDialog, reinterpret_cast<LPARAM>(&box));
        if (box && GetLayeredWindowAttributes(box, nullptr, &alpha, nullptr) && alpha == 220) {
            elapsed = Milliseconds(Clock::now() - start);
            break;
        }
        Sleep(1);
    }
    if (box) PostMessageW(box, WM_COMMAND, IDOK, 0);
    worker.join();
    return elapsed;
}

// A top-level window with a tab page holding both lists, as the program's pages hold them (they
// hand the lists' notifications to the window); skinned as the program skins its main window
// when asked.
class ListsWindow {
public:
    explicit ListsWindow(bool skinned) {
        window_ = CreateWindowExW(0, L"STATIC", L"bench", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 540, 360,
                                  nullptr, nullptr, nullptr, nullptr);
        RegisterTabPageClass();
        HWND page = CreateWindowExW(0, kTabPageClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 10, 30, 520, 320,
                                    window_, nullptr, nullptr, nullptr);
        controls_.window = window_;
        controls_.latestList = CreateList(page);
        controls_.hotList = CreateList(page);
        if (!skinned) return;
        SetSkinOptions(true, 0);
        ApplyWindowSkin(window_, {});
        RegisterListControls(FindSkinIndex(window_), page);
        RegisterHeaders(FindSkinIndex(window_), page);
    }
    ~ListsWindow() { DestroyWindow(window_); }
    ListsWindow(const ListsWindow&) = delete;
    ListsWindow& operator=(const ListsWindow&) = delete;

    // Milliseconds until both lists hold the stored rows and have painted.
    double Fill() const {
        const auto start = Clock::now();
        ActivityListsFill fill;
        while (!fill.Continue(controls_)) {
        }
        UpdateWindow(window_);
        RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        return Milliseconds(Clock::now() - start);
    }

private:
    HWND window_ = nullptr;
    MainWindowControls controls_;
};

}  // namespace

int main() {
    const std::string site = LUMBRA_SITE;
    if (site.rfind(kLoopbackSite, 0) != 0) {
        std::printf("lumbra_bench: the program was built for %s, not a loopback site\n", site.c_str());
        return 1;
    }
    test::LoopbackServer server(static_cast<unsigned short>(std::stoi(site.substr(sizeof kLoopbackSite - 1))));
    if (!server.Listening()) {
        std::printf("lumbra_bench: port of %s is taken\n", site.c_str());
        return 1;
    }
    for (const char* name : {"rjxx.txt", "zxhd.txt", "rmhd.txt"}) {
        test::ScriptedAnswer answer;
        answer.body = SiteFile(name);
        server.Serve(std::string("/") + name, {answer});
    }

    std::vector<double> startUp;
    for (int run = 0; run < kRuns; ++run) {
        if (auto elapsed = StartUpRun()) startUp.push_back(*elapsed);
    }
    if (startUp.empty()) {
        std::printf("lumbra_bench: Lumbra never showed both lists\n");
        return 1;
    }
    Report("start to both lists filled", startUp);

    std::vector<double> fetches;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = Clock::now();
        for (const char* path : {"/rjxx.txt", "/zxhd.txt", "/rmhd.txt"}) FetchPageText(site + path);
        fetches.push_back(Milliseconds(Clock::now() - start));
    }
    Report("three raw fetches, one after another", fetches);

    std::string text;
    for (int i = 0; i < 50000; ++i) {
        text += "Activity title number " + std::to_string(i) + "<hdbtbby>2026-12-" + std::to_string(i % 28 + 1) +
                "<hdsjbby>http://act.example/" + std::to_string(i) + ".html<hddzbby>\r\n";
        if (i == 9999) {
            std::vector<double> cutting;
            for (int run = 0; run < kRuns; ++run) {
                const auto start = Clock::now();
                CutActivityRows(text);
                cutting.push_back(Milliseconds(Clock::now() - start));
            }
            Report("cutting 10,000 rows out of the text", cutting);
        }
    }

    ProcessObjects objects;
    objects.latestActivityRows = ActivityListRowsOf(text);
    std::vector<double> plain, skinned;
    for (int run = 0; run < kRuns; ++run) {
        plain.push_back(ListsWindow(false).Fill());
        skinned.push_back(ListsWindow(true).Fill());
    }
    Report("filling 50,000 rows into a plain list", plain);
    Report("filling 50,000 rows into a skinned list", skinned);
    std::sort(plain.begin(), plain.end());
    std::sort(skinned.begin(), skinned.end());
    std::printf("%-44s %8.2f (medians; at most 2)\n", "skinned fill / plain fill", skinned[kRuns / 2] / plain[kRuns / 2]);

    const GdiplusSession drawing;
    std::vector<double> boxes;
    for (int run = 0; run < kRuns; ++run) {
        if (const auto faded = MessageBoxRun()) boxes.push_back(*faded);
    }
    if (!boxes.empty()) Report("one message box, call to faded in", boxes);
    return 0;
}
