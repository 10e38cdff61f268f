// The cost of one full tab-skin paint on the main window's 508×314 navigation tab control: the
// application's look (rounded outlined page), a busy page (gradient, stretched picture, a
// picture and a text item), the busy page after one of its items or its gradient changed, and the
// copy an ordinary WM_PAINT makes, without and with an animation playing; the busy page also as a
// multiple of a plain BitBlt of a 615×458 window.
#include "blit_reference.h"
#include "controls/control_skins.h"
#include "controls/tab_skin/tab_skin.h"
#include "controls/tab_skin/tab_skin_paint.h"
#include "controls/tab_skin/tab_skin_table.h"
#include "draw/gdiplus_session.h"
#include "res/embedded_pictures.h"
#include "res/resource_ids.h"
#include "skin/apply_window_skin.h"
#include "skin/frame_painter.h"
#include "skin/skin_settings.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace lumbra;
// kWidth and kHeight are the size of the navigation tab control inside the main window. kRounds is
// the number of timed calls behind each median.
constexpr int kWidth = 508, kHeight = 314, kRounds = 200;
constexpr int kChangeRounds = 20;  // a changed page paints for tens of milliseconds

// Report runs the step five times untimed, so work done only on the first calls stays out of the
// samples. It then times each of `rounds` calls in milliseconds and prints the fastest and the
// median. It returns the median so callers can reuse it. `rounds` must be at least 1, or `front()`
// and the median index have no sample.
template <typename Step>
double Report(const char* what, Step step, int rounds = kRounds) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    for (int i = 0; i < 5; ++i) step();
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) {
        QueryPerformanceCounter(&start);
        step();
        // GdiFlush makes GDI finish its batched drawing inside the timed span. Without it, queued
        // calls could run after the end stamp and go uncounted.
        GdiFlush();
        QueryPerformanceCounter(&end);
        samples.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                          static_cast<double>(frequency.QuadPart));
    }
    std::sort(samples.begin(), samples.end());
    // The median is the sample at index size/2, which is the upper middle for an even count. With
    // 200 rounds it is samples[100] of the sorted list.
    std::printf("  %-52s min %7.3f ms   median %7.3f ms\n", what, samples.front(), samples[samples.size() / 2]);
    return samples[samples.size() / 2];
}

// Builds a ByteBuffer from an embedded picture's bytes, which is the form the skin calls in main
// take.
ByteBuffer Embedded(int id) {
    const auto bytes = EmbeddedPicture(id);
    return ByteBuffer(bytes.begin(), bytes.end());
}

// Makes a 615×458 popup with DefWindowProcW as its procedure and skins it without user resizing.
// It then shows the window unactivated and paints it once, so the tab controls get a skinned,
// painted parent.
HWND SkinnedWindow() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"LumbraTabSkinBench";
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"tab_skin_bench", WS_POPUP, 20, 20, 615, 458,
                                  nullptr, nullptr, windowClass.hInstance, nullptr);
    ApplySkinOptions options;
    options.userResizable = false;
    ApplyWindowSkin(window, options);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    return window;
}

// Each call makes a fresh visible child tab control at the same place and size, so every look is
// measured on the same control geometry.
HWND TabControl(HWND parent) {
    return CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE, 50, 110, kWidth, kHeight, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

// The record is looked up once, outside the timed step, so each round times only FullPaintTabSkin.
double MeasureFullPaint(const char* what, HWND tab) {
    TabSkinRecord* record = TabSkinOf(tab);
    return Report(what, [&] { FullPaintTabSkin(*record, nullptr); });
}

}  // namespace

int main() {
    GdiplusSession session;
    // Without a running GDI+ session the bench stops with exit code 1 before any skin call.
    if (!session.Ok()) return 1;
    InitialiseSkinEngine();
    InstallControlSkins();
    SetSkinTheme(L"", Embedded(IDR_THEME_TEXTURE_JPEG), std::nullopt, 0x51AE51, 3);
    const HWND window = SkinnedWindow();
    std::printf("tab_skin_bench: %dx%d tab control, median of %d rounds (%d after a change)\n", kWidth, kHeight, kRounds,
                kChangeRounds);

    const HWND plain = TabControl(window);
    // The application's look attaches with an empty picture. The busy page below attaches the
    // banner picture in the same argument.
    TabSkin application;
    application.Attach(plain, 1, 5, true, 0, {}, 3);
    MeasureFullPaint("full paint, the application's look", plain);
    // InvalidateRect with FALSE skips erasing the background, and UpdateWindow sends WM_PAINT at
    // once. This times only what an ordinary paint costs after a full paint.
    Report("WM_PAINT from the back buffer", [&] {
        InvalidateRect(plain, nullptr, FALSE);
        UpdateWindow(plain);
    });
    // Destroyed before the busy page is made, so each measurement runs with one tab control on the
    // window.
    DestroyWindow(plain);

    const HWND busy = TabControl(window);
    TabSkin page;
    page.Attach(busy, 1, 5, true, 0, Embedded(IDR_BANNER_JPEG), 3);
    page.SetPageGradient(5, 0x6AD7FF, 150, 0xFFFFFF, 40);
    page.AddPictureItem(TabPictureItem{Embedded(IDR_HELP_BANNER_JPEG), 10, 10});
    TabTextItem text;
    text.text = L"渐变页 · 图片 · 文字 · 动画";
    text.size = 14;
    text.glow = 3;
    text.x = 20;
    text.y = 100;
    page.AddTextItem(text);
    // busyPage is kept for the ratio against the plain BitBlt printed at the end.
    const double busyPage = MeasureFullPaint("full paint, gradient, stretched picture and items", busy);
    // Each round sets text item 1 again before painting, so every timed paint follows a change.
    Report("full paint after the text item changed", [&] {
        page.SetTextItem(1, text);
        FullPaintTabSkin(*TabSkinOf(busy), nullptr);
    }, kChangeRounds);
    // The same for the page gradient, set again with only its first argument before each paint.
    Report("full paint after the page gradient changed", [&] {
        page.SetPageGradient(5);
        FullPaintTabSkin(*TabSkinOf(busy), nullptr);
    }, kChangeRounds);
    // From here both the WM_PAINT copy and the full paint are measured again with this animation
    // added.
    page.AddAnimation(Embedded(IDR_TAB_ANIMATION_GIF), 400, 20);
    Report("WM_PAINT from the back buffer, one animation playing", [&] {
        InvalidateRect(busy, nullptr, FALSE);
        UpdateWindow(busy);
    });
    MeasureFullPaint("full paint, the same with the animation", busy);
    DestroyWindow(busy);
    DestroyWindow(window);
    // The plain BitBlt's wall time is the reference. PrintRatio prints the busy page's median as a
    // multiple of it.
    const double blit = bench::MeasurePlainBlit().wallMs;
    std::printf("  %-52s median %7.3f ms\n", "plain BitBlt of a 615x458 window", blit);
    bench::PrintRatio("full paint of the busy page", busyPage, blit, 350);
    return 0;
}
