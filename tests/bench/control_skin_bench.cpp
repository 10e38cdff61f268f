// The control skins at work on the gallery, in this process: a full repaint of each control,
// synthetic hover steps across all controls with the resources they hold, and a 10,000-row
// list view scrolled line by line with the frame watched for repaints.
// Paint times are also given as multiples of one plain BitBlt of a 615×458 window in this run.
// Usage: control_skin_bench [hover steps, default 1000000] [lines scrolled, default all]
#include "controls/control_skins.h"
#include "draw/gdiplus_session.h"
#include "gallery/gallery_ids.h"
#include "gallery/gallery_window.h"
#include "resource_usage.h"
#include "skin/skin_settings.h"

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace lumbra;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

std::vector<HWND> Children(HWND window) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) children.push_back(child);
    return children;
}

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

// One plain copy of the main window's client size to a window: the floor a paint is measured
// against.
double BitBltReference(HWND window) {
    constexpr int kWidth = 615, kHeight = 458, kCopies = 200;
    const HDC screen = GetDC(window);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    std::vector<double> samples;
    for (int i = 0; i < kCopies; ++i) {
        const auto start = Clock::now();
        BitBlt(screen, 0, 0, kWidth, kHeight, memory, 0, 0, SRCCOPY);
        GdiFlush();
        samples.push_back(Milliseconds(Clock::now() - start));
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return Median(samples);
}

void PaintTimes(HWND window, double floor) {
    constexpr int kRepaints = 30;
    std::map<std::wstring, std::vector<double>> byClass;
    for (HWND control : Children(window)) {
        std::vector<double> samples;
        for (int i = 0; i < kRepaints; ++i) {
            const auto start = Clock::now();
            RedrawWindow(control, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
            GdiFlush();
            samples.push_back(Milliseconds(Clock::now() - start));
        }
        byClass[ClassOf(control)].push_back(Median(samples));
    }
    std::printf("full repaint of one control, median of %d, per class (median over its controls):\n", kRepaints);
    for (const auto& [name, medians] : byClass) {
        std::printf("  %-20s %6.2f ms %7.0fx BitBlt   (%zu controls)\n", Narrow(name).c_str(), Median(medians),
                    Median(medians) / floor, medians.size());
    }
}

void PrintUsage(const char* when, const test::ResourceUsage& u) {
    std::printf("  %-22s GDI %5lu   USER %5lu   private %7.1f MB   working set %7.1f MB\n", when, u.gdiObjects,
                u.userObjects, u.pagefile / 1048576.0, u.workingSet / 1048576.0);
}

// One step is one mouse message: a few moves inside each control, then its leave and a move
// over the window outside every control.
void HoverSteps(HWND window, long steps) {
    const std::vector<HWND> controls = Children(window);
    long done = 0;
    auto lap = [&](long limit) {
        for (HWND control : controls) {
            for (int move = 0; move < 4 && done < limit; ++move, ++done) {
                SendMessageW(control, WM_MOUSEMOVE, 0, MAKELPARAM(4 + move, 4 + move));
            }
            if (done < limit) SendMessageW(control, WM_MOUSELEAVE, 0, 0), ++done;
            if (done < limit) SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(2, 200)), ++done;
            Pump();
        }
    };
    lap(steps);  // warm-up: caches and pools filled
    const long warmUp = done;
    const test::ResourceUsage before = test::MeasureResources();
    const auto start = Clock::now();
    while (done < warmUp + steps) lap(warmUp + steps);
    const double elapsed = Milliseconds(Clock::now() - start);
    const test::ResourceUsage after = test::MeasureResources();
    std::printf("%ld synthetic hover steps over %zu controls: %.1f s, %.2f us per step\n", steps, controls.size(),
                elapsed / 1000, elapsed * 1000 / static_cast<double>(steps));
    PrintUsage("after one warm-up lap", before);
    PrintUsage("after all steps", after);
}

// Counts the skinned window's own paint messages while the list scrolls.
int framePaints = 0;
HWND watchedFrame = nullptr;
LRESULT CALLBACK WatchFrame(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code >= 0 && call->hwnd == watchedFrame && (call->message == WM_PAINT || call->message == WM_NCPAINT)) {
        ++framePaints;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void ScrollList(HWND window, int lines, double floor) {
    HWND list = GetDlgItem(window, gallery::kReportList);
    // Filled without a repaint per row: the filling is not what is measured.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    SendMessageW(list, LVM_SETITEMCOUNT, 10000, 0);
    for (int i = 0; i < 10000; ++i) {
        std::wstring text = L"Row " + std::to_wstring(i + 1);
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = text.data();
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    const int perPage = static_cast<int>(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0));
    watchedFrame = window;
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, WatchFrame, nullptr, GetCurrentThreadId());
    std::vector<double> steps;
    for (int line = 0; line < std::min(lines, rows - perPage); ++line) {
        const auto start = Clock::now();
        SendMessageW(list, WM_VSCROLL, SB_LINEDOWN, 0);
        UpdateWindow(list);
        steps.push_back(Milliseconds(Clock::now() - start));
        Pump();
    }
    UnhookWindowsHookEx(hook);
    const auto top = SendMessageW(list, LVM_GETTOPINDEX, 0, 0);
    std::printf("scrolling %d rows line by line: %zu steps, median %.2f ms (%.0fx BitBlt), slowest %.2f ms; top row"
                " now %ld; frame paints during the scroll: %d\n",
                rows, steps.size(), Median(steps), Median(steps) / floor, steps.empty() ? 0.0 : *std::max_element(steps.begin(), steps.end()),
                static_cast<long>(top), framePaints);
}

}  // namespace

int main(int argc, char** argv) {
    const long steps = argc > 1 ? std::atol(argv[1]) : 1000000;
    const int lines = argc > 2 ? std::atoi(argv[2]) : 10000;
    GdiplusSession drawing;
    if (!drawing.Ok()) return 1;
    InitialiseSkinEngine();
    InstallControlSkins();
    gallery::GalleryWindow gallery;
    if (!gallery.Open()) {
        std::printf("control_skin_bench: the gallery did not open\n");
        return 1;
    }
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2);
    Pump();
    const double floor = BitBltReference(gallery.Window());
    std::printf("plain BitBlt of 615x458 to a window: %.3f ms\n", floor);
    PaintTimes(gallery.Window(), floor);
    HoverSteps(gallery.Window(), steps);
    ScrollList(gallery.Window(), lines, floor);
    return 0;
}
