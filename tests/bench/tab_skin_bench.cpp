// The cost of one full tab-skin paint on the main window's 508×314 navigation tab control: the
// application's look (rounded outlined page), a busy page (gradient, stretched picture, a
// picture and a text item), and the copy an ordinary WM_PAINT makes, without and with an
// animation playing; beside them a plain BitBlt of the main window's 615×458 client size.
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
constexpr int kWidth = 508, kHeight = 314, kRounds = 200;

template <typename Step>
void Report(const char* what, Step step) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    for (int i = 0; i < 5; ++i) step();
    std::vector<double> samples;
    for (int i = 0; i < kRounds; ++i) {
        QueryPerformanceCounter(&start);
        step();
        GdiFlush();
        QueryPerformanceCounter(&end);
        samples.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                          static_cast<double>(frequency.QuadPart));
    }
    std::sort(samples.begin(), samples.end());
    std::printf("  %-52s min %7.3f ms   median %7.3f ms\n", what, samples.front(), samples[samples.size() / 2]);
}

ByteBuffer Embedded(int id) {
    const auto bytes = EmbeddedPicture(id);
    return ByteBuffer(bytes.begin(), bytes.end());
}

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

HWND TabControl(HWND parent) {
    return CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE, 50, 110, kWidth, kHeight, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

void MeasureFullPaint(const char* what, HWND tab) {
    TabSkinRecord* record = TabSkinOf(tab);
    Report(what, [&] { FullPaintTabSkin(*record, nullptr); });
}

}  // namespace

int main() {
    GdiplusSession session;
    if (!session.Ok()) return 1;
    InitialiseSkinEngine();
    InstallControlSkins();
    SetSkinTheme(L"", Embedded(IDR_THEME_TEXTURE_JPEG), std::nullopt, 0x51AE51, 3);
    const HWND window = SkinnedWindow();
    std::printf("tab_skin_bench: %dx%d tab control, median of %d rounds\n", kWidth, kHeight, kRounds);
    {
        const HDC screen = GetDC(window);
        const HDC memory = CreateCompatibleDC(screen);
        const HBITMAP bitmap = CreateCompatibleBitmap(screen, 615, 458);
        const HGDIOBJ previous = SelectObject(memory, bitmap);
        Report("plain BitBlt of 615x458 to the window", [&] { BitBlt(screen, 0, 0, 615, 458, memory, 0, 0, SRCCOPY); });
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(window, screen);
    }

    const HWND plain = TabControl(window);
    TabSkin application;
    application.Attach(plain, 1, 5, true, 0, {}, 3);
    MeasureFullPaint("full paint, the application's look", plain);
    Report("WM_PAINT from the back buffer", [&] {
        InvalidateRect(plain, nullptr, FALSE);
        UpdateWindow(plain);
    });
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
    MeasureFullPaint("full paint, gradient, stretched picture and items", busy);
    page.AddAnimation(Embedded(IDR_TAB_ANIMATION_GIF), 400, 20);
    Report("WM_PAINT from the back buffer, one animation playing", [&] {
        InvalidateRect(busy, nullptr, FALSE);
        UpdateWindow(busy);
    });
    MeasureFullPaint("full paint, the same with the animation", busy);
    DestroyWindow(busy);
    DestroyWindow(window);
    return 0;
}
