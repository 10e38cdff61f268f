// soak_driver SITE_FOLDER LUMBRA_EXE PROBE_DLL [SECONDS] [SEED]
// Runs Lumbra against a loopback copy of its site again and again and drives it with random
// input as a user would: pointer moves over everything, the navigation, title and question
// buttons, help answers opened and closed, the help window closed and opened again, lists
// scrolled, minimising to the tray and back. Between runs the site is restarted, and every third
// run it fails (the program then ends once its failure box is answered). Every 30 s it samples
// what the process holds (through soak_probe.dll inside it) and prints it. Exits 1 on a crash, a
// hang (no answer to WM_NULL within 2 s), a run that does not end with code 0 when closed, or
// growth after the warm-up.
#include "loopback_server.h"
#include "lumbra_process.h"
#include "notification_area.h"
#include "remote_memory.h"
#include "soak_sample.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace lumbra::test;

constexpr DWORD kRunTime = 200 * 1000;       // one run of the program, in ms
constexpr DWORD kSampleEvery = 30 * 1000;
constexpr DWORD kWarmUp = 60 * 1000;         // growth counts from the first sample after this
constexpr DWORD kHangLimit = 2000;
constexpr wchar_t kHelpWindowClass[] = L"LumbraHelpWindow";
constexpr wchar_t kPictureBoxClass[] = L"LumbraPictureBox";
constexpr wchar_t kTrayTip[] = L"Lumbra";

// What may grow between the first sample after the warm-up and any later one of the same run.
// The margins take in the help window and answer boxes open at one sample and closed at another.
constexpr DWORD kGdiMargin = 150;
constexpr DWORD kUserMargin = 150;
constexpr DWORD kHandleMargin = 60;
constexpr DWORD kThreadMargin = 6;
constexpr std::uint64_t kPrivateBytesMargin = 12u << 20;

std::wstring Widen(const char* text) { return std::wstring(text, text + std::strlen(text)); }

std::string ReadFile(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Moves the pointer as the user's hand does, and presses where it is.
void MoveTo(POINT at) {
    SetCursorPos(at.x, at.y);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = at.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = at.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
}

void Press(DWORD down, DWORD up) {
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = down;
    inputs[1].mi.dwFlags = up;
    SendInput(2, inputs, sizeof(INPUT));
}

void ClickAt(POINT at) {
    MoveTo(at);
    Sleep(60);
    Press(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
}

void Wheel(int notches) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
    SendInput(1, &input, sizeof input);
}

POINT CentreOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

bool Answers(HWND window) {
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kHangLimit, &ignored) != 0;
}

// A title button as its tooltip names it, in screen coordinates.
struct TitleTool {
    std::wstring tip;
    POINT centre{};
};

std::vector<TitleTool> TitleTools(HWND window) {
    std::vector<TitleTool> tools;
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    // Tooltip windows are hidden until they show a tip: walk every top-level window.
    for (HWND top : TopLevelWindows()) {
        DWORD owner = 0;
        GetWindowThreadProcessId(top, &owner);
        if (owner != processId || ClassOf(top) != TOOLTIPS_CLASSW) continue;
        const int count = static_cast<int>(SendMessageW(top, TTM_GETTOOLCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            TTTOOLINFOW info{};
            info.cbSize = sizeof info;
            const std::wstring text = RemoteText(top, TTM_ENUMTOOLSW, i, info, &TTTOOLINFOW::lpszText);
            if (info.hwnd != window || text.empty()) continue;
            POINT centre{(info.rect.left + info.rect.right) / 2, (info.rect.top + info.rect.bottom) / 2};
            ClientToScreen(window, &centre);
            tools.push_back({text, centre});
        }
    }
    return tools;
}

// A message box of the process: its OK button, pressed as the user presses it.
bool CloseOneBox(DWORD processId) {
    for (HWND box : FindProcessWindows(processId, L"#32770")) {
        if (HWND ok = GetDlgItem(box, IDOK)) {
            ClickAt(CentreOf(ok));
            Sleep(300);
            // A box still fading in may not take the click yet: its OK as the keyboard gives it.
            if (IsWindow(box)) PostMessageW(box, WM_COMMAND, IDOK, reinterpret_cast<LPARAM>(ok));
            return true;
        }
    }
    return false;
}

class Soak {
public:
    Soak(std::wstring site, std::wstring exe, std::wstring probe, unsigned seed)
        : site_(std::move(site)), exe_(std::move(exe)), probe_(std::move(probe)), random_(seed) {}

    // One run; false on a fault, which is printed.
    bool Run(int number, DWORD runTime, bool failingSite) {
        LoopbackServer server(port_);
        if (!server.Listening()) return Fault(L"the site port is taken");
        for (const char* name : {"rjxx.txt", "zxhd.txt", "rmhd.txt"}) {
            ScriptedAnswer answer{ReadFile(site_ + L"/" + Widen(name))};
            if (failingSite) answer = ScriptedAnswer{"", "", 503};
            server.Serve(std::string("/") + name, {answer});
        }
        std::wprintf(L"run %d: %ls site, %lu s\n", number, failingSite ? L"failing" : L"working",
                     static_cast<unsigned long>(runTime / 1000));
        LumbraProcess lumbra(exe_);
        if (!lumbra.Started()) return Fault(L"Lumbra did not start");
        id_ = lumbra.Id();
        main_ = WaitForWindow([&] { return FindProcessWindow(id_, kMainWindowClass); }, 30000);
        if (!main_) return Fault(L"the main window did not appear");
        if (!Inject()) return Fault(L"the probe could not be loaded into Lumbra");

        const DWORD start = GetTickCount();
        DWORD nextSample = start + kSampleEvery;
        std::optional<SoakSample> warm;
        while (GetTickCount() - start < runTime) {
            if (auto code = lumbra.WaitForExit(0)) {
                // A failure box ends the program once it is answered, as its text says.
                if (failingSite && *code == 0) {
                    PrintTally();
                    std::wprintf(L"  ended with code 0 after its failure box was answered\n");
                    return true;
                }
                return Fault(L"Lumbra ended by itself with code " + std::to_wstring(*code));
            }
            if (!Answers(main_)) return Fault(L"the main window did not answer within 2 s");
            Act();
            if (static_cast<LONG>(GetTickCount() - nextSample) >= 0) {
                nextSample += kSampleEvery;
                const auto sample = Sample();
                if (!sample) return Fault(L"the probe did not answer");
                Print(GetTickCount() - start, *sample);
                if (GetTickCount() - start < kWarmUp) continue;
                if (!warm) {
                    warm = sample;
                } else if (!WithinMargins(*warm, *sample)) {
                    return Fault(L"what the process holds grew after the warm-up");
                }
            }
        }
        PrintTally();
        for (int boxes = 0; boxes < 10 && CloseOneBox(id_); ++boxes) Sleep(200);
        PostMessageW(main_, WM_CLOSE, 0, 0);
        const auto code = lumbra.WaitForExit(10000);
        if (code != std::optional<DWORD>(0)) {
            return Fault(code ? L"Lumbra ended with code " + std::to_wstring(*code) : L"Lumbra did not end when closed");
        }
        return true;
    }

    void SetPort(unsigned short port) { port_ = port; }

private:
    bool Fault(const std::wstring& what) {
        std::fwprintf(stderr, L"soak: %ls\n", what.c_str());
        return false;
    }

    bool Inject() {
        const HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, id_);
        if (!process) return false;
        const size_t bytes = (probe_.size() + 1) * sizeof(wchar_t);
        void* remote = VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        bool loaded = false;
        if (remote && WriteProcessMemory(process, remote, probe_.c_str(), bytes, nullptr)) {
            auto* load = reinterpret_cast<LPTHREAD_START_ROUTINE>(
                reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
            if (const HANDLE thread = CreateRemoteThread(process, nullptr, 0, load, remote, 0, nullptr)) {
                DWORD result = 0;
                loaded = WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0 && GetExitCodeThread(thread, &result) &&
                         result != 0;
                CloseHandle(thread);
            }
        }
        if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
        CloseHandle(process);
        // The probe's thread makes its objects once it runs.
        return loaded && WaitUntil([&] { return Sample().has_value(); }, 5000);
    }

    std::optional<SoakSample> Sample() {
        const HANDLE asked = OpenEventW(EVENT_MODIFY_STATE, FALSE, SoakObjectName(L"asked", id_).c_str());
        const HANDLE answered = OpenEventW(SYNCHRONIZE, FALSE, SoakObjectName(L"answered", id_).c_str());
        const HANDLE mapping = OpenFileMappingW(FILE_MAP_READ, FALSE, SoakObjectName(L"sample", id_).c_str());
        std::optional<SoakSample> sample;
        if (asked && answered && mapping) {
            SetEvent(asked);
            if (WaitForSingleObject(answered, 10000) == WAIT_OBJECT_0) {
                if (const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(SoakSample))) {
                    sample = *static_cast<const SoakSample*>(view);
                    UnmapViewOfFile(view);
                }
            }
        }
        for (HANDLE handle : {asked, answered, mapping}) {
            if (handle) CloseHandle(handle);
        }
        return sample;
    }

    static void Print(DWORD at, const SoakSample& s) {
        std::wprintf(L"  %4lu s  GDI %5lu  USER %5lu  handles %5lu  threads %3lu  private %7.1f MB\n",
                     static_cast<unsigned long>(at / 1000), static_cast<unsigned long>(s.gdiObjects),
                     static_cast<unsigned long>(s.userObjects), static_cast<unsigned long>(s.handles),
                     static_cast<unsigned long>(s.threads), static_cast<double>(s.privateBytes) / (1 << 20));
        std::fflush(stdout);
    }

    static bool WithinMargins(const SoakSample& warm, const SoakSample& now) {
        return now.gdiObjects <= warm.gdiObjects + kGdiMargin && now.userObjects <= warm.userObjects + kUserMargin &&
               now.handles <= warm.handles + kHandleMargin && now.threads <= warm.threads + kThreadMargin &&
               now.privateBytes <= warm.privateBytes + kPrivateBytesMargin;
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    POINT RandomPointIn(HWND window) {
        RECT rect{};
        GetWindowRect(window, &rect);
        return POINT{rect.left + 1 + Pick(std::max<LONG>(1, rect.right - rect.left - 2)),
                     rect.top + 1 + Pick(std::max<LONG>(1, rect.bottom - rect.top - 2))};
    }

    HWND HelpWindow() const { return FindProcessWindow(id_, kHelpWindowClass); }

    // One random step of a user's hand.
    void Act() {
        if (!IsWindowVisible(main_)) {
            ++tally_[kRestores];
            return RestoreFromTray();
        }
        const int action = Pick(9);
        ++tally_[std::min(action, 8)];
        switch (action) {
        case 0:
        case 1:
            return Hover(main_);
        case 2:
            return ClickNavigation();
        case 3:
            return ClickTitleButton(main_, {L"帮助", L"主菜单", L"最小化"});
        case 4:
            return AskHelp();
        case 5:
            return CloseHelp();
        case 6:
            return ScrollList();
        case 7:
            if (HWND help = HelpWindow()) return Hover(help);
            return Hover(main_);
        default:
            if (!CloseOneBox(id_)) Hover(main_);
            return;
        }
    }

    void Hover(HWND window) {
        for (int step = 0; step < 12; ++step) {
            MoveTo(RandomPointIn(window));
            Sleep(40);
        }
    }

    void ClickNavigation() {
        const auto boxes = DescendantsOfClass(main_, kPictureBoxClass);
        if (boxes.empty()) return;
        ClickAt(CentreOf(boxes[Pick(static_cast<int>(boxes.size()))]));
        Sleep(200);
    }

    void ClickTitleButton(HWND window, std::vector<std::wstring> allowed) {
        std::vector<TitleTool> tools;
        for (auto& tool : TitleTools(window)) {
            if (std::find(allowed.begin(), allowed.end(), tool.tip) != allowed.end()) tools.push_back(tool);
        }
        if (tools.empty()) return;
        ClickAt(tools[Pick(static_cast<int>(tools.size()))].centre);
        Sleep(300);
    }

    void AskHelp() {
        HWND help = HelpWindow();
        if (!help) return;
        std::vector<HWND> questions;
        for (HWND button : DescendantsOfClass(help, L"Button")) {
            if (SentWindowText(button).find(L'？') != std::wstring::npos) questions.push_back(button);
        }
        if (questions.empty()) return;
        ClickAt(CentreOf(questions[Pick(static_cast<int>(questions.size()))]));
        Sleep(400 + Pick(800));
        CloseOneBox(id_);
    }

    void CloseHelp() {
        HWND help = HelpWindow();
        if (!help) return;
        if (Pick(2)) {
            for (HWND button : DescendantsOfClass(help, L"Button")) {
                if (SentWindowText(button) == L"关闭") {
                    ClickAt(CentreOf(button));
                    Sleep(300);
                    return;
                }
            }
        }
        ClickTitleButton(help, {L"关闭"});
    }

    void ScrollList() {
        std::vector<HWND> shown;
        for (HWND list : DescendantsOfClass(main_, L"SysListView32")) {
            if (IsWindowVisible(list)) shown.push_back(list);
        }
        if (shown.empty()) return ClickNavigation();
        MoveTo(CentreOf(shown[Pick(static_cast<int>(shown.size()))]));
        for (int step = 0; step < 6; ++step) {
            Wheel(Pick(2) ? 1 : -1);
            Sleep(50);
        }
    }

    void RestoreFromTray() {
        const auto icons = TrayIconsWithTip(kTrayTip);
        if (icons.empty()) return;
        SendMouseToTrayIcon(icons.front(), WM_LBUTTONDOWN);
        SendMouseToTrayIcon(icons.front(), WM_LBUTTONUP);
        Sleep(300);
    }

    void PrintTally() {
        static const wchar_t* const names[] = {L"hovers", L"hovers", L"navigation clicks", L"title-button clicks",
                                               L"help answers", L"help closes", L"list scrolls", L"help hovers",
                                               L"box closes", L"tray restores"};
        std::wprintf(L"  actions:");
        for (int i = 1; i < kKinds; ++i) {
            const int count = tally_[i] + (i == 1 ? tally_[0] : 0);
            std::wprintf(L" %d %ls%ls", count, names[i], i + 1 < kKinds ? L"," : L"\n");
        }
        tally_.fill(0);
    }

    static constexpr int kRestores = 9, kKinds = 10;
    std::array<int, kKinds> tally_{};
    std::wstring site_, exe_, probe_;
    std::mt19937 random_;
    unsigned short port_ = 18080;
    DWORD id_ = 0;
    HWND main_ = nullptr;
};

unsigned short PortOf(const std::string& site) {
    const size_t colon = site.rfind(':');
    return colon == std::string::npos ? 80 : static_cast<unsigned short>(std::stoi(site.substr(colon + 1)));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        std::fwprintf(stderr, L"usage: soak_driver SITE_FOLDER LUMBRA_EXE PROBE_DLL [SECONDS] [SEED]\n");
        return 2;
    }
    const DWORD total = (argc > 4 ? static_cast<DWORD>(std::wcstoul(argv[4], nullptr, 10)) : 600) * 1000;
    const unsigned seed = argc > 5 ? static_cast<unsigned>(std::wcstoul(argv[5], nullptr, 10)) : GetTickCount();
    std::wprintf(L"soak: %lu s, seed %u\n", static_cast<unsigned long>(total / 1000), seed);
    Soak soak(argv[1], argv[2], argv[3], seed);
    soak.SetPort(PortOf(LUMBRA_SITE));
    const DWORD start = GetTickCount();
    for (int run = 1; GetTickCount() - start < total; ++run) {
        const DWORD left = total - (GetTickCount() - start);
        if (!soak.Run(run, std::min(left, kRunTime), run % 3 == 0)) return 1;
    }
    std::wprintf(L"soak: passed\n");
    return 0;
}
