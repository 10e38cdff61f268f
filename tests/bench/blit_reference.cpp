/*
 * Measures the floor that the paint benchmarks are set against: a window-sized memory bitmap
 * copied with BitBlt to a shown window of its own. MeasurePlainBlit times each copy by the wall
 * clock and takes the median. It also takes the thread's processor time over all copies through
 * ThreadCpuMilliseconds. PrintRatio then states another figure as a multiple of one of these
 * results.
 */
#include "blit_reference.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace lumbra::bench {
namespace {

constexpr int kWidth = 615, kHeight = 458, kCopies = 400;

// FILETIME counts 100-nanosecond units split into two 32-bit halves, so joining them into 64 bits
// and dividing by 1e4 gives milliseconds; for example, 25,000 units become 2.5 ms.
double FileTimeMilliseconds(const FILETIME& time) {
    return static_cast<double>(static_cast<unsigned long long>(time.dwHighDateTime) << 32 | time.dwLowDateTime) / 1e4;
}

}  // namespace

double ThreadCpuMilliseconds() {
    FILETIME created, exited, kernel, user;
    // A failed read gives 0 rather than an error.
    if (!GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user)) return 0;
    return FileTimeMilliseconds(kernel) + FileTimeMilliseconds(user);
}

BlitReference MeasurePlainBlit() {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = DefWindowProcW;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = L"LumbraBenchBlitReference";
    RegisterClassExW(&type);
    HWND window = CreateWindowExW(0, type.lpszClassName, L"", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr,
                                  type.hInstance, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
    HGDIOBJ previous = SelectObject(memory, bitmap);

    using Clock = std::chrono::steady_clock;
    std::vector<double> samples;
    const double cpuBefore = ThreadCpuMilliseconds();
    for (int i = 0; i < kCopies; ++i) {
        const auto start = Clock::now();
        BitBlt(screen, 0, 0, kWidth, kHeight, memory, 0, 0, SRCCOPY);
        // GdiFlush makes the batched copy finish inside the timed interval instead of after it.
        GdiFlush();
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    BlitReference reference;
    reference.cpuMs = (ThreadCpuMilliseconds() - cpuBefore) / kCopies;
    std::sort(samples.begin(), samples.end());
    // With 400 sorted samples this is element 200.
    reference.wallMs = samples[samples.size() / 2];

    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    DestroyWindow(window);
    return reference;
}

void PrintRatio(const char* what, double milliseconds, double blitMilliseconds, double targetRatio) {
    // A zero or negative reference prints a ratio of 0 instead of dividing by it.
    const double ratio = blitMilliseconds > 0 ? milliseconds / blitMilliseconds : 0;
    std::printf("  %-50s %9.3f ms = %8.1fx a plain BitBlt (target at most %.0fx)\n", what, milliseconds, ratio,
                targetRatio);
}

}  // namespace lumbra::bench
