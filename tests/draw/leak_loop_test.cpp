// Creates, uses and disposes every drawing object kind and takes back every object that an
// operation hands out, 10,000 times; the process's memory and GDI object count must stay flat.
#include "draw_test_support.h"

#include "gdi_object_count.h"

#include "draw/font_collection_object.h"
#include "draw/font_family_object.h"
#include "draw/font_object.h"
#include "draw/image_records.h"
#include "draw/linear_gradient_brush_object.h"
#include "draw/matrix_object.h"
#include "draw/memory_stream_object.h"
#include "draw/path_gradient_brush_object.h"
#include "draw/path_object.h"
#include "draw/pen_object.h"
#include "draw/picture_colors.h"
#include "draw/region_object.h"
#include "draw/rounded_shapes.h"
#include "draw/solid_brush_object.h"
#include "draw/string_format_object.h"
#include "draw/texture_brush_object.h"

#include <gtest/gtest.h>
#include <psapi.h>

#include <cstdint>
#include <cstdio>

namespace lumbra::test {
namespace {

// Pagefile usage and working set come from PROCESS_MEMORY_COUNTERS, and the GDI object count from
// the test's own probe.
struct Usage {
    std::size_t pagefile = 0, workingSet = 0;
    DWORD gdiObjects = 0;
};

Usage Measure() {
    PROCESS_MEMORY_COUNTERS counters{};
    // GetProcessMemoryInfo requires cb to hold the structure's size.
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return {counters.PagefileUsage, counters.WorkingSetSize, GdiObjectCount()};
}

void UseEveryKind(const ByteBuffer& png, const ByteBuffer& jpeg, bool encode) {
    MemoryStreamObject stream;
    stream.CreateFromBytes(png);
    ImageObject image;
    image.LoadFromBytes(jpeg);
    BitmapObject bitmap;
    bitmap.CreateBitmap(48, 32);
    BitmapObject picture;
    picture.LoadFromBytes(png);
    GraphicsObject graphics;
    graphics.CreateFromImage(bitmap);
    graphics.SetSmoothingMode(4);

    PathObject path;
    path.Create();
    // The rounded rectangle serves as clip, gradient fill, glow outline and region below, so one
    // path is used by several object kinds.
    AddRoundedRectangle(path, 1, 1, 45, 29, 8);
    graphics.SetClipPath(path);
    graphics.DrawImageRect(image, 0, 0, 48, 32);

    LinearGradientBrushObject linear;
    linear.CreateFromPoints(PointF(0, 0), PointF(0, 32), 0x80FFFFFF, 0x10000000);
    graphics.FillPath(linear, path);
    PathGradientBrushObject radial;
    radial.CreateFromPath(path);
    radial.SetCenterColor(0xFFFF0000);
    graphics.FillRectangle(radial, 0, 0, 48, 32);
    TextureBrushObject texture;
    texture.Create(picture);
    graphics.FillEllipse(texture, 4, 4, 10, 10);
    SolidBrushObject solid;
    solid.Create(0xFF000000);
    PenObject pen;
    pen.Create(0xFF336699, 1);
    graphics.ResetClip();
    DrawGlowOutline(graphics, path, 2, 0xDDCA22, 120);

    FontFamilyObject family;
    family.CreateFromName("\xCB\xCE\xCC\xE5");
    FontObject font;
    font.CreateFromFamily(family, 12, 0, 2);
    StringFormatObject format;
    format.Create();
    graphics.DrawString("\xBA\xD0\xD7\xD3", font, solid, RectF(0, 0, 48, 32), format);

    RegionObject region;
    region.CreateFromPath(path);
    // GetHrgn hands out a new GDI region that the caller owns; deleting it here keeps the GDI
    // count flat.
    HRGN gdiRegion = region.GetHrgn(graphics);
    DeleteObject(gdiRegion);
    MatrixObject matrix;
    matrix.Create();
    matrix.RotateAt(30, PointF(24, 16));
    graphics.SetTransform(matrix);
    graphics.DrawImage(picture, 0, 0);
    // The graphics is disposed before the bitmap it drew on is turned into a GDI bitmap and saved.
    graphics.Dispose();

    // The HBITMAP is a new GDI object owned by the caller and is deleted right away.
    HBITMAP gdiBitmap = bitmap.GetHBITMAP(0);
    DeleteObject(gdiBitmap);
    // Encoding and averaging run only when encode is set, which Round does on every twentieth
    // round: 500 of the 10,000 timed rounds.
    if (encode) {
        const ByteBuffer saved = bitmap.SaveToBytes(std::string(kPngFormat));
        AveragePictureColor(saved, 50);
    }
}

// Every operation that hands back a new library object or GDI handle; each result is released
// by the object that receives it (or here, for the handles). True when every one handed back.
bool HandBackEveryKind(const ByteBuffer& png, bool encode) {
    // Each result is ANDed into all, so one failure makes the result false while the later calls
    // still run and are still released.
    bool all = true;
    auto took = [&all](bool handed) { all = all && handed; };
    BitmapObject picture;
    took(picture.LoadFromBytes(png));
    ImageObject copy, thumbnail;
    took(picture.Clone(copy));
    took(picture.GetThumbnail(8, 8, thumbnail));
    BitmapObject area, areaI, turned;
    took(picture.CloneArea(RectF(2, 2, 8, 8), BitmapObject::kPixelFormat32bppARGB, area));
    took(picture.CloneAreaI(Rect(1, 1, 4, 4), BitmapObject::kPixelFormat32bppARGB, areaI));
    took(picture.RotateToBitmap(30, turned, 0xFF000000u, 7));
    // An icon is released with DestroyIcon, not DeleteObject.
    HICON icon = picture.GetHICON();
    took(icon != nullptr);
    DestroyIcon(icon);

    TextureBrushObject texture;
    took(texture.Create(picture));
    ImageObject textureImage;
    took(texture.GetImage(textureImage));
    AnyBrushObject brushCopy;
    took(texture.Clone(brushCopy));
    PenObject pen;
    took(pen.CreateWithBrush(texture, 2));
    AnyBrushObject penBrush;
    took(pen.GetBrush(penBrush));
    PenObject penCopy;
    took(pen.Clone(penCopy));
    MatrixObject penMatrix, matrixCopy;
    took(pen.GetTransform(penMatrix));
    took(penMatrix.Clone(matrixCopy));

    PathObject path;
    took(path.Create() && path.AddEllipse(0, 0, 10, 10));
    PathObject pathCopy, outline;
    took(path.Clone(pathCopy));
    PathGradientBrushObject radial;
    took(radial.CreateFromPath(path));
    radial.GetGraphicsPath(outline);  // Wine 8: NotImplemented, after making the path
    RegionObject region, regionCopy;
    took(region.CreateFromPath(path));
    took(region.Clone(regionCopy));

    FontObject font, fontCopy;
    took(font.CreateFromName("\xCB\xCE\xCC\xE5", 12, 0, 2));
    took(font.Clone(fontCopy));
    FontFamilyObject family, familyCopy;
    took(font.GetFamily(family));
    took(family.Clone(familyCopy));
    FontCollectionObject installed;
    took(installed.CreateInstalled());
    std::vector<FontFamilyObject> families;
    // Asks for as many families as the collection reports and requires at least one back.
    took(installed.GetFamilies(installed.GetFamilyCount(), families) && !families.empty());
    StringFormatObject format, formatCopy;
    took(format.GenericTypographic());
    took(format.Clone(formatCopy));
    // A single range covering the first character, passed as a one-element span;
    // MeasureCharacterRanges below measures against it.
    const Gdiplus::CharacterRange range(0, 1);
    took(format.SetMeasurableCharacterRanges({&range, 1}));

    GraphicsObject graphics;
    took(graphics.CreateFromImage(turned));
    RegionObject clip;
    took(graphics.GetClip(clip));
    MatrixObject world;
    took(graphics.GetTransform(world));
    std::vector<RegionObject> ranges;
    took(graphics.MeasureCharacterRanges("AB", font, RectF(0, 0, 40, 20), format, 1, ranges));
    took(graphics.Dispose());

    if (encode) took(!FadePictureEdges(png, std::nullopt, 0xFFFFFF).empty());
    return all;
}

void Round(const ByteBuffer& png, const ByteBuffer& jpeg, int round) {
    UseEveryKind(png, jpeg, round % 20 == 0);
    HandBackEveryKind(png, round % 20 == 0);
}

TEST(LeakLoop, EveryKindTenThousandTimesStaysFlat) {
    const ByteBuffer png = SolidPicture(16, 16, 0xFF204080, kPngFormat);
    const ByteBuffer jpeg = SolidPicture(64, 48, 0xFF806040, kJpegFormat);
    // Inside the loop the result is ignored, so it is checked once here: a call that failed would
    // hand back nothing and could hide a leak.
    ASSERT_TRUE(HandBackEveryKind(png, true)) << "the loop covers only what is handed back";
    // 300 warm-up rounds let one-time caches and heap growth settle before the baseline is taken.
    for (int i = 0; i < 300; ++i) Round(png, jpeg, i);
    const Usage before = Measure();
    {
        // The GDI probe sees a handle that is not given back.
        HRGN kept = CreateRectRgn(0, 0, 1, 1);
        const DWORD withOne = GdiObjectCount();
        DeleteObject(kept);
        // A region created and not yet deleted must raise the count by at least one; otherwise a
        // flat GDI count would prove nothing.
        ASSERT_GE(withOne, before.gdiObjects + 1) << "the GDI object count does not see new objects";
    }
    constexpr int kRounds = 10000;
    const DWORD started = GetTickCount();
    // Pagefile usage after the first 2000 timed rounds, used as a second, later baseline.
    std::size_t settled = 0;
    for (int i = 0; i < kRounds; ++i) {
        Round(png, jpeg, i);
        // True at i = 1999, 3999, … 9999, so five reports are printed.
        if (i % 2000 == 1999) {
            PROCESS_MEMORY_COUNTERS c{};
            c.cb = sizeof c;
            GetProcessMemoryInfo(GetCurrentProcess(), &c, sizeof c);
            std::printf("  after %5d rounds: pagefile usage %zu KB\n", i + 1, static_cast<std::size_t>(c.PagefileUsage / 1024));
            if (settled == 0) settled = c.PagefileUsage;
        }
    }
    // Unsigned subtraction gives the right elapsed time even if the tick count wraps during the
    // run.
    const DWORD elapsed = GetTickCount() - started;
    const Usage after = Measure();

    std::printf("leak loop: %d rounds in %lu ms\n", kRounds, static_cast<unsigned long>(elapsed));
    std::printf("  pagefile usage %zu KB -> %zu KB (%+lld KB)\n", before.pagefile / 1024, after.pagefile / 1024,
                (static_cast<long long>(after.pagefile) - static_cast<long long>(before.pagefile)) / 1024);
    std::printf("  working set    %zu KB -> %zu KB (%+lld KB)\n", before.workingSet / 1024, after.workingSet / 1024,
                (static_cast<long long>(after.workingSet) - static_cast<long long>(before.workingSet)) / 1024);
    std::printf("  GDI objects    %lu -> %lu\n", static_cast<unsigned long>(before.gdiObjects),
                static_cast<unsigned long>(after.gdiObjects));

    // A leak of one small object per round would show as hundreds of kilobytes; once the heap
    // has settled nothing may grow at all.
    EXPECT_LT(static_cast<long long>(after.pagefile) - static_cast<long long>(before.pagefile), 1024 * 1024);
    // Measured from the settled point, growth must stay under 64 KB.
    EXPECT_LT(static_cast<long long>(after.pagefile) - static_cast<long long>(settled), 64 * 1024);
    // A slack of two GDI objects is allowed between the two measurements.
    EXPECT_LE(after.gdiObjects, before.gdiObjects + 2);
}

}  // namespace
}  // namespace lumbra::test
