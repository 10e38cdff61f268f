// What a skinned caption's font costs: reading a control's font, measuring a caption and drawing
// one, each beside the same work with objects made for every text, and GDI's own measuring of the
// caption as the reference of the run.
#include "controls/common/control_font.h"
#include "controls/common/text_width.h"
#include "draw/bitmap_object.h"
#include "draw/face_for_text.h"
#include "draw/font_object.h"
#include "draw/gdi_handles.h"
#include "draw/gdiplus_session.h"
#include "draw/graphics_object.h"
#include "draw/solid_brush_object.h"
#include "draw/string_format_object.h"
#include "draw/text_cache.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace lumbra;

namespace {

// The caption begins with three spaces, so every measured and drawn width includes them.
constexpr int kRounds = 2000;
const std::wstring kCaption = L"   官方客服^Lirae";

// Median time of one call, in microseconds.
double Median(const std::function<void()>& step) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    // Twenty untimed calls come first, so one-off work stays out of the samples. Unlike the tab
    // bench, no GdiFlush follows each call.
    for (int i = 0; i < 20; ++i) step();
    std::vector<double> samples;
    for (int i = 0; i < kRounds; ++i) {
        QueryPerformanceCounter(&start);
        step();
        QueryPerformanceCounter(&end);
        samples.push_back(1e6 * static_cast<double>(end.QuadPart - start.QuadPart) /
                          static_cast<double>(frequency.QuadPart));
    }
    std::sort(samples.begin(), samples.end());
    // With 2000 rounds the median is samples[1000] of the sorted list.
    return samples[samples.size() / 2];
}

// Prints the time and its multiple of the GDI reference. For example, 12.0 µs against a 3.0 µs
// reference prints 4.0x.
void Report(const char* what, double micros, double reference) {
    std::printf("  %-52s %8.2f us   %7.1fx the reference\n", what, micros, micros / reference);
}

}  // namespace

int main() {
    GdiplusSession session;
    if (!session.Ok()) return 1;
    // The negative height asks GDI for a 12-pixel character height, not a cell height.
    const ScopedFont design(CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                                        CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"宋体"));
    // The button only carries the font. WM_SETFONT with FALSE sets it without a redraw, and
    // ReadControlFont reads back the face and size used by every later call.
    const HWND button = CreateWindowExW(0, L"BUTTON", kCaption.c_str(), WS_POPUP, 0, 0, 179, 33, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(design.Get()), FALSE);
    const ControlFont font = ReadControlFont(button);
    std::printf("text_bench: \"官方客服^Lirae\" in the design font (%d px), median of %d calls\n", font.size, kRounds);

    const MemoryDC dc(nullptr);
    // The design font is selected into the shared memory DC only for the length of each round.
    const double reference = Median([&] {
        const ScopedSelection selected(dc.Get(), design.Get());
        SIZE extent{};
        GetTextExtentPoint32W(dc.Get(), kCaption.c_str(), static_cast<int>(kCaption.size()), &extent);
    });
    std::printf("  %-52s %8.2f us   (the reference)\n", "GDI measures the caption (GetTextExtentPoint32W)", reference);

    Report("reading a control's font", Median([&] { ReadControlFont(button); }), reference);
    Report("measuring the caption", Median([&] { MeasureTextWidth(kCaption, font.face, font.size, 0); }), reference);
    // The indented labels time the line above with fresh objects every call, showing what the
    // shared objects save.
    Report("  the same with a DC, a surface and a font made each time", Median([&] {
               const MemoryDC own(nullptr);
               GraphicsObject graphics;
               FontObject made;
               graphics.CreateFromHdc(own.Get());
               made.CreateFromNameW(font.face, static_cast<float>(font.size), 0, 0);
               RectF bounds{};
               graphics.MeasureStringW(kCaption, made, RectF{}, StringFormatObject{}, bounds);
           }),
           reference);

    // The 179×33 canvas, its surface and the black brush are made once, so the drawing rounds time
    // only the font lookup and DrawStringW.
    BitmapObject canvas;
    GraphicsObject graphics;
    SolidBrushObject ink;
    canvas.CreateBitmap(179, 33);
    graphics.CreateFromImage(canvas);
    ink.Create(0xFF000000);
    const RectF box(0, 0, 179, 33);
    Report("drawing the caption with the thread's font and format", Median([&] {
               // FontForText is given the caption as well as face and size. The format comes from
               // CachedFormat with default arguments.
               const FontObject* cached = FontForText(font.face, static_cast<float>(font.size), 0, 0, kCaption);
               graphics.DrawStringW(kCaption, *cached, ink, box, *CachedFormat({}));
           }),
           reference);
    Report("  the same with a font and a format made each time", Median([&] {
               FontObject made;
               StringFormatObject format;
               made.CreateFromNameW(font.face, static_cast<float>(font.size), 0, 0);
               format.Create();
               graphics.DrawStringW(kCaption, made, ink, box, format);
           }),
           reference);
    DestroyWindow(button);
    return 0;
}
