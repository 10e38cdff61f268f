// The costs of a skinned frame on the main window's 615×458 client area: a full frame paint,
// the same after the theme changed (the picture stretched again), one hover step of a title
// button whose look is kept and one whose look is painted anew, and the copy that an ordinary
// WM_PAINT makes, next to a plain BitBlt of that size.
#include "blit_reference.h"
#include "draw/gdiplus_session.h"
#include "res/embedded_pictures.h"
#include "res/resource_ids.h"
#include "skin/apply_window_skin.h"
#include "skin/frame_ground.h"
#include "skin/frame_painter.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace lumbra;
constexpr int kWidth = 615, kHeight = 458, kRounds = 200;

// The step gets the round index, which restarts at 0 after the five untimed warm-up calls. Each
// timed round ends with GdiFlush, so queued GDI work counts in its own sample. The minimum and
// median are printed, and the median is returned.
template <typename Step>
double Report(const char* what, Step step) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    for (int i = 0; i < 5; ++i) step(i);
    std::vector<double> samples;
    for (int i = 0; i < kRounds; ++i) {
        QueryPerformanceCounter(&start);
        step(i);
        GdiFlush();
        QueryPerformanceCounter(&end);
        samples.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                          static_cast<double>(frequency.QuadPart));
    }
    std::sort(samples.begin(), samples.end());
    std::printf("  %-46s min %7.3f ms   median %7.3f ms\n", what, samples.front(), samples[samples.size() / 2]);
    return samples[samples.size() / 2];
}

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// Builds a popup of the client size, skinned with a 110-pixel title, help and menu buttons and a
// 25-pixel status bar of three cells.
HWND MainWindowLike() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"LumbraFrameBench";
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Lumbra 活动盒子 - 获取最新、最热门活动",
                                  WS_POPUP | WS_MINIMIZEBOX, 20, 20, kWidth, kHeight, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
    ApplySkinOptions options;
    options.titleHeight = 110;
    options.userResizable = false;
    options.helpButton = true;
    options.menuButton = true;
    options.statusHeight = 25;
    options.statusCells = std::vector<StatusCellDef>(3);
    (*options.statusCells)[0].width = 200;
    (*options.statusCells)[1].width = -1;
    (*options.statusCells)[2].width = 150;
    ApplyWindowSkin(window, options);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    // Draining the queue lets the window's first paint finish before anything is timed.
    Pump();
    return window;
}

}  // namespace

int main() {
    GdiplusSession session;
    if (!session.Ok()) {
        std::fprintf(stderr, "GdiplusStartup failed: %d\n", session.Status());
        return 1;
    }
    InitialiseSkinEngine();
    const auto texture = EmbeddedPicture(IDR_THEME_TEXTURE_JPEG);
    // The theme and options are set before the window exists, so it is skinned with the embedded
    // texture from the start.
    SetSkinTheme(L"", ByteBuffer(texture.begin(), texture.end()), std::nullopt, 0x51AE51, 3);
    SetSkinOptions(true, 0);

    HWND window = MainWindowLike();
    const int index = FindSkinIndex(window);
    // The count of listed title buttons is passed as the button index in the close-button rounds.
    const int close = static_cast<int>(TheSkinTable().At(index)->titleButtons.size());
    HDC windowDC = GetDC(window);
    HDC memory = CreateCompatibleDC(windowDC);
    // The reference copies this client-sized memory bitmap into the same window DC that the frame
    // paint reaches.
    HBITMAP bitmap = CreateCompatibleBitmap(windowDC, kWidth, kHeight);
    HGDIOBJ previous = SelectObject(memory, bitmap);

    std::printf("frame_bench: %dx%d client, median of %d rounds\n", kWidth, kHeight, kRounds);
    // The full frame is painted and copied to the window each round.
    const double frame = Report("PaintFrame, full, copied to the window", [&](int) { PaintFrame(index, nullptr, true); });
    Report("PaintFrame after a theme change", [&](int) {
        // Forgetting the kept grounds each round makes every paint rebuild them, as after a theme
        // change.
        ForgetFrameGrounds();
        PaintFrame(index, nullptr, true);
    });
    const double blit = Report("plain BitBlt of the same size to the window",
                               [&](int) { BitBlt(windowDC, 0, 0, kWidth, kHeight, memory, 0, 0, SRCCOPY); });
    Report("one hover step (close button, look kept)",
           [&](int i) { PaintTitleButton(index, close, nullptr, false, 30 * (i % 8 + 1)); });
    Report("one hover step (close button, look painted)", [&](int i) {
        // Forgetting the kept looks every round forces the button's look to be painted anew
        // instead of reused.
        TheSkinTable().At(index)->buttonLooks.Forget();
        PaintTitleButton(index, close, nullptr, false, 30 * (i % 8 + 1));
    });
    Report("WM_PAINT from the back buffer", [&](int) {
        // Invalidating without erasing and then updating times one ordinary WM_PAINT, which copies
        // from the back buffer.
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    });

    // Full frame paint as a multiple of the reference copy, against a target of 100.
    bench::PrintRatio("full frame paint", frame, blit, 100);

    // The bitmap is deselected before it is deleted, then the DCs and the window are released.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, windowDC);
    DestroyWindow(window);
    return 0;
}
