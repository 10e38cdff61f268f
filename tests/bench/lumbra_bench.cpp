// Start-up against a loopback site beside a plain window program of Lumbra's size (process start
// to the window on the screen, to both lists filled, and the program's own start moments), the
// three raw fetches alone, cutting the rows of a 10,000-line text, filling 50,000 rows into a
// plain and into a skinned list, and one message box until it has faded in.
// Usage: lumbra_bench [another Lumbra.exe to time]
#include "app/activity_lists_fill.h"
#include "app/activity_rows.h"
#include "app/plain_containers.h"
#include "app/process_objects.h"
#include "app/site_address.h"
#include "draw/gdiplus_session.h"
#include "skin/apply_window_skin.h"
#include "skin/child_registration.h"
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
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using namespace lumbra;
using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;
constexpr int kStartRuns = 7;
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

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

// Whether the window and everything in it are painted: nothing left in an update region.
bool NothingLeftToPaint(HWND window) {
    if (GetUpdateRect(window, nullptr, FALSE)) return false;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!NothingLeftToPaint(child)) return false;
    }
    return true;
}

double Counter() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart);
}

double CounterMilliseconds(double ticks) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return ticks * 1000.0 / static_cast<double>(frequency.QuadPart);
}

struct StartRun {
    double onScreen = 0;                  // process start to the window shown with nothing left to paint
    std::optional<double> filled;         // process start to both lists filled
    std::map<std::string, double> moments;  // the program's own start moments, after process start
};

// The moments that the program wrote while LUMBRA_START_MARKS named marksFile.
std::map<std::string, double> ReadMoments(const std::wstring& marksFile, double start) {
    std::map<std::string, double> moments;
    std::ifstream file{std::filesystem::path(marksFile)};
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        double counter = 0;
        std::string moment;
        if (!(fields >> counter) || !std::getline(fields >> std::ws, moment)) continue;
        // The first time each moment came.
        moments.emplace(moment, CounterMilliseconds(counter - start));
    }
    return moments;
}

// From CreateProcess to the window of windowClass on the screen and, with lists, to both lists
// filled; nothing when the program did not get there.
std::optional<StartRun> TimeStart(const std::wstring& exe, const wchar_t* windowClass, bool lists,
                                  const std::wstring& marksFile) {
    DeleteFileW(marksFile.c_str());
    const double start = Counter();
    test::LumbraProcess program(exe);
    if (!program.Started()) return std::nullopt;
    StartRun run;
    bool shown = false;
    HWND window = nullptr;
    while (CounterMilliseconds(Counter() - start) < 30000) {
        if (!window) window = test::FindProcessWindow(program.Id(), windowClass);
        if (window && !shown && NothingLeftToPaint(window)) {
            run.onScreen = CounterMilliseconds(Counter() - start);
            shown = true;
        }
        if (window && lists && !run.filled && ListsFilled(window)) run.filled = CounterMilliseconds(Counter() - start);
        if (shown && (!lists || run.filled)) break;
        Sleep(1);
    }
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    program.WaitForExit(10000);
    // The next start is timed once the display and the server have dealt with this exit: right
    // after it, a start measured the teardown of the program before it as well.
    Sleep(300);
    if (!shown || (lists && !run.filled)) return std::nullopt;
    run.moments = ReadMoments(marksFile, start);
    return run;
}

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Start-up medians beside the floor; false when Lumbra never showed both lists.
bool ReportStart(const std::wstring& lumbraExe) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring marksFile = std::wstring(folder) + L"lumbra_bench_start_marks.txt";
    SetEnvironmentVariableW(L"LUMBRA_START_MARKS", marksFile.c_str());
    std::vector<double> floor, plainControls, onScreen, filled;
    std::map<std::string, std::vector<double>> moments;
    for (int run = 0; run < kStartRuns; ++run) {
        if (auto plain = TimeStart(Wide(PLAIN_WINDOW_EXE), L"LumbraBenchPlainWindow", false, marksFile)) {
            floor.push_back(plain->onScreen);
        }
        if (auto plain = TimeStart(Wide(PLAIN_CONTROLS_EXE), L"LumbraBenchPlainControls", false, marksFile)) {
            plainControls.push_back(plain->onScreen);
        }
        if (auto lumbra = TimeStart(lumbraExe, test::kMainWindowClass, true, marksFile)) {
            onScreen.push_back(lumbra->onScreen);
            filled.push_back(*lumbra->filled);
            for (const auto& [moment, at] : lumbra->moments) moments[moment].push_back(at);
        }
    }
    SetEnvironmentVariableW(L"LUMBRA_START_MARKS", nullptr);
    DeleteFileW(marksFile.c_str());
    if (filled.empty()) {
        std::printf("lumbra_bench: Lumbra never showed both lists\n");
        return false;
    }
    Report("start to both lists filled", filled);
    const double floorMedian = Median(floor);
    std::printf("start, medians of %d runs, beside a plain 615x458 window program (the floor):\n", kStartRuns);
    std::printf("  %-52s %8.1f ms\n", "floor: process start to its window on the screen", floorMedian);
    const auto beside = [&](const char* what, const std::vector<double>& samples, double target) {
        const double median = Median(samples);
        std::printf("  %-52s %8.1f ms = floor + %6.1f ms (target at most floor + %.0f ms)\n", what, median,
                    median - floorMedian, target);
    };
    std::printf("  %-52s %8.1f ms = floor + %6.1f ms (for reference: Lumbra's controls, no skin)\n",
                "the same window with Lumbra's controls, unskinned", Median(plainControls),
                Median(plainControls) - floorMedian);
    beside("process start to the main window on the screen", onScreen, 100);
    beside("process start to both lists filled", filled, 200);
    std::vector<std::pair<double, std::string>> order;
    for (const auto& [moment, at] : moments) order.emplace_back(Median(at), moment);
    std::sort(order.begin(), order.end());
    std::printf("  breakdown, median ms after process start (%s):\n",
                order.empty() ? "the program wrote no start moments" : "the program's own moments");
    for (const auto& [at, moment] : order) std::printf("    %8.1f  %s\n", at, moment.c_str());
    return true;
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
        RegisterChildControls(FindSkinIndex(window_), page);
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

int main(int argc, char** argv) {
    const std::wstring lumbraExe = Wide(argc > 1 ? argv[1] : LUMBRA_EXE);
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

    if (!ReportStart(lumbraExe)) return 1;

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
