// Paints a 615×458 frame the way a skinned window does, into a memory bitmap, and prints the
// median time per frame next to a plain BitBlt of the same size. Not a test: run it by hand.
#include "draw/bitmap_object.h"
#include "draw/color_convert.h"
#include "draw/font_family_object.h"
#include "draw/gdiplus_session.h"
#include "draw/graphics_object.h"
#include "draw/image_records.h"
#include "draw/linear_gradient_brush_object.h"
#include "draw/path_object.h"
#include "draw/pen_object.h"
#include "draw/rounded_shapes.h"
#include "draw/solid_brush_object.h"
#include "draw/string_format_object.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace lumbra;

namespace {

constexpr int kWidth = 615, kHeight = 458, kFrames = 200;

// A background picture as the skin gets it: JPEG bytes.
ByteBuffer BackgroundJpeg() {
    // Draws a 400 × 300 diagonal gradient and encodes it as JPEG, so the frame has to decode and
    // stretch a real picture.
    BitmapObject bitmap;
    GraphicsObject graphics;
    bitmap.CreateBitmap(400, 300);
    graphics.CreateFromImage(bitmap);
    LinearGradientBrushObject brush;
    brush.CreateFromPoints(PointF(0, 0), PointF(400, 300), 0xFF1F6F8F, 0xFFE0F0F8);
    graphics.FillRectangle(brush, 0, 0, 400, 300);
    // The drawing on the bitmap is finished before the bitmap is encoded.
    graphics.Dispose();
    return bitmap.SaveToBytes(std::string(kJpegFormat));
}

void PaintFrame(HDC dc, const ImageObject& background, const FontFamilyObject& family) {
    GraphicsObject g;
    g.CreateFromHdc(dc);
    // Rendering modes are set before anything is drawn, so every fill and stroke below is timed at
    // these settings.
    g.SetSmoothingMode(4);
    g.SetInterpolationMode(7);
    g.SetPixelOffsetMode(3);
    g.SetCompositingQuality(2);

    PathObject frame;
    frame.Create();
    // The outline ends at the last pixel column and row, so its one-pixel stroke stays inside the
    // 615 × 458 bitmap.
    AddRoundedRectangle(frame, 0, 0, kWidth - 1, kHeight - 1, 10);
    // While the clip is set, the picture, the title bar and the gloss are cut to the rounded
    // corners. It is lifted before the outlines are stroked, so the strokes can cover the edge
    // itself.
    g.SetClipPath(frame);
    g.DrawImageRect(background, 0, 0, kWidth, kHeight);

    // Title bar and gloss.
    LinearGradientBrushObject title;
    title.CreateFromPoints(PointF(0, 0), PointF(0, 30), ColorRefToArgb(0x8F6F1F, 200), ColorRefToArgb(0x8F6F1F, 60));
    g.FillRectangle(title, 0, 0, kWidth, 30);
    PathObject gloss;
    gloss.Create();
    AddTopRoundedRectangle(gloss, 0, 0, kWidth - 1, 15, 10);
    LinearGradientBrushObject shine;
    shine.CreateFromPoints(PointF(0, 0), PointF(0, 15), 0x32FFFFFF, 0x0AFFFFFF);
    g.FillPath(shine, gloss);
    g.ResetClip();

    // Two outline strokes.
    PenObject outer, inner;
    outer.Create(0xC0000000, 1);
    inner.Create(0x60FFFFFF, 1);
    g.DrawPath(outer, frame);
    PathObject innerFrame;
    innerFrame.Create();
    // This outline is inset by one pixel with a radius one smaller, so it runs just inside the
    // outer stroke.
    AddRoundedRectangle(innerFrame, 1, 1, kWidth - 3, kHeight - 3, 9);
    g.DrawPath(inner, innerFrame);

    // Halo text: the caption's outline widened in a translucent glow, then the caption.
    StringFormatObject format;
    format.Create();
    PathObject caption;
    caption.Create();
    // The caption becomes a path at size 14 in a 400 × 20 box at (34, 7), so the same glyph
    // outlines can be stroked and then filled.
    caption.AddString("Lumbra \xBB\xEE\xB6\xAF\xBA\xD0\xD7\xD3", family, 14, RectF(34, 7, 400, 20), 0, format);
    PenObject halo;
    // The 4-pixel translucent pen is drawn first and the black fill goes on top, which leaves
    // about 2 pixels of glow around each glyph.
    halo.Create(0x50FFFFFF, 4);
    halo.SetLineJoin(2);
    g.DrawPath(halo, caption);
    SolidBrushObject ink;
    ink.Create(0xFF000000);
    g.FillPath(ink, caption);
    g.Dispose();
}

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    // Callers always pass kFrames samples, so the vector is never empty and this is element 100 of
    // the 200.
    return samples[samples.size() / 2];
}

template <typename Frame>
double MedianMilliseconds(Frame frame) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> samples;
    // Five untimed frames come first, so first-use costs stay out of the samples.
    for (int i = 0; i < 5; ++i) frame();
    for (int i = 0; i < kFrames; ++i) {
        QueryPerformanceCounter(&start);
        frame();
        QueryPerformanceCounter(&end);
        // Counter ticks become milliseconds; for example, 30,000 ticks at 10,000,000 per second
        // are 3 ms.
        samples.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                          static_cast<double>(frequency.QuadPart));
    }
    return Median(samples);
}

HBITMAP Dib(HDC dc) {
    BITMAPINFO info{};
    // A negative height makes the 32-bit DIB top-down, matching the frame's coordinates.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

}  // namespace

int main() {
    GdiplusSession session;
    if (!session.Ok()) {
        std::fprintf(stderr, "GdiplusStartup failed: %d\n", session.Status());
        return 1;
    }
    ImageObject background;
    if (!background.LoadFromBytes(BackgroundJpeg())) return 1;
    FontFamilyObject family;
    // When the named family cannot be created, the generic sans-serif family is used, so the
    // benchmark still runs.
    if (!family.CreateFromName("\xCB\xCE\xCC\xE5")) family.GenericSansSerif();

    // The frame is painted into the source DIB and the reference copies source to target, so both
    // figures handle the same size and pixel format.
    HDC source = CreateCompatibleDC(nullptr), target = CreateCompatibleDC(nullptr);
    HBITMAP sourceBitmap = Dib(source), targetBitmap = Dib(target);
    HGDIOBJ oldSource = SelectObject(source, sourceBitmap), oldTarget = SelectObject(target, targetBitmap);

    const double frame = MedianMilliseconds([&] { PaintFrame(source, background, family); });
    // The flush sits inside the timed lambda, so the queued copy completes within its sample.
    const double blit = MedianMilliseconds([&] { BitBlt(target, 0, 0, kWidth, kHeight, source, 0, 0, SRCCOPY); GdiFlush(); });
    std::printf("draw_bench: %dx%d, median of %d frames\n", kWidth, kHeight, kFrames);
    std::printf("  skinned frame: %.3f ms\n", frame);
    std::printf("  plain BitBlt:  %.3f ms\n", blit);

    // The previous bitmaps go back into the DCs first, so neither DIB is still selected when it is
    // deleted.
    SelectObject(source, oldSource);
    SelectObject(target, oldTarget);
    DeleteObject(sourceBitmap);
    DeleteObject(targetBitmap);
    DeleteDC(source);
    DeleteDC(target);
    return 0;
}
