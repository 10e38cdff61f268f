// The transparent label with a version line as long as the server likes (four megabytes are two
// million characters): it shows the line's beginning and paints about as fast as a short line.
#include "app/design_font.h"
#include "app/transparent_label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace lumbra::test {
namespace {

// Hosts one transparent label on a visible popup window. Destroying the popup also destroys the
// label.
class LabelWindow {
public:
    explicit LabelWindow(const std::wstring& text) {
        RegisterTransparentLabelClass();
        window_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 60, 60, 420, 60, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        label_ = CreateWindowExW(WS_EX_TRANSPARENT, kTransparentLabelClass, L"", WS_CHILD | WS_VISIBLE, 10, 10, 400,
                                 16, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
        // FALSE asks for no redraw; the text set next is what gets painted.
        SendMessageW(label_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
        SetWindowTextW(label_, text.c_str());
    }
    ~LabelWindow() { DestroyWindow(window_); }
    LabelWindow(const LabelWindow&) = delete;
    LabelWindow& operator=(const LabelWindow&) = delete;

    // Milliseconds of the fastest of a few paints of the window and its label.
    double FastestPaint() const {
        // Taking the fastest of nine runs keeps one slow paint from skewing the comparison.
        double fastest = 1e9;
        for (int run = 0; run < 9; ++run) {
            LARGE_INTEGER start, end, frequency;
            QueryPerformanceFrequency(&frequency);
            QueryPerformanceCounter(&start);
            // RDW_UPDATENOW paints before returning, so the timing includes the label's own paint.
            RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            QueryPerformanceCounter(&end);
            fastest = std::min(fastest, 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                                            static_cast<double>(frequency.QuadPart));
        }
        return fastest;
    }

    std::vector<COLORREF> Pixels() const {
        const HDC dc = GetDC(label_);
        std::vector<COLORREF> pixels;
        // Samples every second row and every third column: 8 rows × 134 columns = 1072 pixels.
        for (int y = 1; y < 16; y += 2) {
            for (int x = 0; x < 400; x += 3) pixels.push_back(GetPixel(dc, x, y));
        }
        ReleaseDC(label_, dc);
        return pixels;
    }

private:
    // Declared before the windows, so the font is built first and is destroyed only after the
    // destructor has destroyed the windows.
    ScopedFont font_ = CreateDesignFont();
    HWND window_ = nullptr;
    HWND label_ = nullptr;
};

TEST(TransparentLabel, AHugeVersionLineShowsItsBeginningAtTheCostOfAShortOne) {
    std::wstring start = L"当前版本:1.0  -  最新版本:";
    while (start.size() < 120) start += L"1.1.2026-12-13 ";
    std::wstring huge = start;
    while (huge.size() < 2000000) huge += L"9.9.9.9 ";
    huge += L"  -";
    std::vector<COLORREF> shown[2];
    double paint[2] = {};
    for (int i = 0; i < 2; ++i) {
        const LabelWindow w(i == 0 ? start : huge);
        paint[i] = w.FastestPaint();
        shown[i] = w.Pixels();
    }
    std::printf("one paint: %.2f ms with %zu characters, %.2f ms with %zu\n", paint[0], start.size(), paint[1],
                huge.size());
    // Identical pixels mean the huge label shows only the same beginning as the short one.
    EXPECT_EQ(shown[0], shown[1]);
    // For example, if the short line paints in 1.5 ms, the huge one must paint in under 8 ms.
    EXPECT_LT(paint[1], 2 * paint[0] + 5);
}

}  // namespace
}  // namespace lumbra::test
