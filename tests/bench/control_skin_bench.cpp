// The control skins at work on the gallery, in this process: a full repaint of each control,
// synthetic hover steps across all controls with the resources they hold, and a 10,000-row
// list view scrolled line by line with the frame watched for repaints, and picture-button hover
// steps; paint figures stand beside a plain BitBlt of a 615×458 window from the same run.
// Usage: control_skin_bench [hover steps, default 1000000] [lines scrolled, default all]
#include "blit_reference.h"
#include "controls/control_skins.h"
#include "controls/picture_button/picture_button_hover.h"
#include "controls/picture_button/picture_button_layout.h"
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

void PaintTimes(HWND window, double blit) {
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
        const double median = Median(medians);
        std::printf("  %-20s %6.2f ms   (%zu controls)   = %7.1fx a plain BitBlt (target at most 70x)\n",
                    Narrow(name).c_str(), median, medians.size(), blit > 0 ? median / blit : 0);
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

// Counts the skinned window's own paint messages while the list scrolls. A procedure in front of
// the window's rather than a message hook: under Wine a hook costs three server round trips at
// every message the thread sends, which no user's scrolling pays.
int framePaints = 0;
WNDPROC watchedProcedure = nullptr;
LRESULT CALLBACK WatchFrame(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT || message == WM_NCPAINT) ++framePaints;
    return CallWindowProcW(watchedProcedure, window, message, wParam, lParam);
}

void ScrollList(HWND window, int lines, double blit) {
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
    watchedProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchFrame)));
    std::vector<double> steps;
    for (int line = 0; line < std::min(lines, rows - perPage); ++line) {
        const auto start = Clock::now();
        SendMessageW(list, WM_VSCROLL, SB_LINEDOWN, 0);
        UpdateWindow(list);
        steps.push_back(Milliseconds(Clock::now() - start));
        Pump();
    }
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(watchedProcedure));
    const auto top = SendMessageW(list, LVM_GETTOPINDEX, 0, 0);
    std::printf("scrolling %d rows line by line: %zu steps, median %.2f ms, slowest %.2f ms; top row now %ld;"
                " frame paints during the scroll: %d\n",
                rows, steps.size(), Median(steps), steps.empty() ? 0.0 : *std::max_element(steps.begin(), steps.end()),
                static_cast<long>(top), framePaints);
    bench::PrintRatio("one scroll step of a 10,000-row list view (median)", Median(steps), blit, 140);
}

// Hover steps of a picture button: the strip's fade timer painting an item at its next alpha,
// the hovered item changing every eight steps so that one item fades in while another fades out.
void PictureButtonHoverSteps(HWND window, double blitCpu) {
    const HWND strip = GetDlgItem(window, gallery::kPictureStrip);
    PictureButtonRecord* record = PictureButtonRecordOf(strip);
    if (!record) return;
    const auto centre = [&](int item) {
        const RECT cell = ItemPaintRect(*record, item);
        return MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    };
    constexpr int kSteps = 4000;
    SendMessageW(strip, WM_MOUSEHOVER, 0, 0);
    const double before = bench::ThreadCpuMilliseconds();
    for (int step = 0; step < kSteps; ++step) {
        if (step % 8 == 0) SendMessageW(strip, WM_MOUSEMOVE, 0, centre(step / 8 % 2 + 2));
        SendMessageW(strip, WM_TIMER, HoverTimerId(strip), 0);
    }
    GdiFlush();
    const double perStep = (bench::ThreadCpuMilliseconds() - before) / kSteps;
    SendMessageW(strip, WM_MOUSELEAVE, 0, 0);
    Pump();
    std::printf("picture-button hover steps, processor time per step over %d steps:\n", kSteps);
    bench::PrintRatio("one picture-button hover step (CPU)", perStep, blitCpu, 10);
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
    const bench::BlitReference blit = bench::MeasurePlainBlit();
    std::printf("plain BitBlt of a 615x458 window: %.3f ms (processor %.3f ms)\n", blit.wallMs, blit.cpuMs);
    PaintTimes(gallery.Window(), blit.wallMs);
    HoverSteps(gallery.Window(), steps);
    ScrollList(gallery.Window(), lines, blit.wallMs);
    PictureButtonHoverSteps(gallery.Window(), blit.cpuMs);
    return 0;
}
