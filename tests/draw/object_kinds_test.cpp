/*
 * Exercises the drawing layer's wrapper objects against the real library. Each kind of object is
 * created, checked for a native handle and disposed twice. Empty wrappers must answer zero and
 * refuse to draw, and failed calls must leave a nonzero status in LastStatus even after the call's
 * own clean-up. Brushes, memory streams, fonts and regions are checked by reading values back.
 * Each test builds its own objects and Surface. Objects captured by reference in a case list (the
 * PNG, the texture image, the ellipse path) must be built before the list and must outlive it.
 */
#include "draw_test_support.h"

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
#include "draw/region_object.h"
#include "draw/solid_brush_object.h"
#include "draw/string_format_object.h"
#include "draw/text_to_wide.h"
#include "draw/texture_brush_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace lumbra::test {
namespace {

// Creates an object of one kind, then disposes it twice.
struct KindCase {
    const char* name;
    // Each call builds a fresh object. With false it reports whether the first Dispose succeeded
    // and cleared the handle; with true it reports what the second Dispose returned.
    std::function<bool(bool secondDispose)> run;
};

// Object must be default-constructible and offer GetNativeHandle and Dispose. Create gets the new
// object by reference and returns whether creation succeeded.
template <typename Object, typename Create>
KindCase Kind(const char* name, Create create) {
    // Only the create callable is copied, so callables that capture by reference still point at
    // the test's locals.
    return {name, [create](bool second) {
                Object object;
                // A failed creation makes both runs return false. Only the first expectation
                // catches that, because the second expects false anyway.
                if (!create(object) || !object.GetNativeHandle()) return false;
                const bool first = object.Dispose();
                const bool again = object.Dispose();
                // Example: the first Dispose returns true and nulls the handle, so run(false) is
                // true. The second Dispose must then return false, so run(true) is false and the
                // test passes.
                return second ? again : (first && object.GetNativeHandle() == nullptr);
            }};
}

TEST(DrawingObjects, EveryKindDisposesOnceAndRefusesTheSecondTime) {
    // A 4 by 4 gray PNG, shared by the image case and the texture below.
    const ByteBuffer png = SolidPicture(4, 4, 0xFF808080, kPngFormat);
    // texture and ellipse are borrowed by the graphics, texture brush and path gradient cases;
    // those cases never dispose them.
    ImageObject texture;
    ASSERT_TRUE(texture.LoadFromBytes(png));
    PathObject ellipse;
    ellipse.Create();
    ellipse.AddEllipse(0, 0, 10, 10);

    const std::vector<KindCase> kinds = {
        Kind<ImageObject>("image", [&](ImageObject& o) { return o.LoadFromBytes(png); }),
        Kind<BitmapObject>("bitmap", [](BitmapObject& o) { return o.CreateBitmap(3, 3); }),
        Kind<GraphicsObject>("graphics", [&](GraphicsObject& o) { return o.CreateFromImage(texture); }),
        Kind<PenObject>("pen", [](PenObject& o) { return o.Create(0xFF000000, 1); }),
        Kind<SolidBrushObject>("solid brush", [](SolidBrushObject& o) { return o.Create(0xFF000000); }),
        Kind<LinearGradientBrushObject>("linear gradient", [](LinearGradientBrushObject& o) {
            return o.CreateFromPoints(PointF(0, 0), PointF(5, 0), 0xFF000000, 0xFFFFFFFF);
        }),
        Kind<PathGradientBrushObject>("path gradient",
                                      [&](PathGradientBrushObject& o) { return o.CreateFromPath(ellipse); }),
        Kind<TextureBrushObject>("texture", [&](TextureBrushObject& o) { return o.Create(texture); }),
        Kind<PathObject>("path", [](PathObject& o) { return o.Create(); }),
        Kind<FontObject>("font", [](FontObject& o) { return o.CreateDefault(); }),
        Kind<FontFamilyObject>("family", [](FontFamilyObject& o) { return o.CreateFromName("\xCB\xCE\xCC\xE5"); }),
        Kind<StringFormatObject>("format", [](StringFormatObject& o) { return o.Create(); }),
        Kind<RegionObject>("region", [](RegionObject& o) { return o.CreateFromRect(RectF(0, 0, 5, 5)); }),
        Kind<MatrixObject>("matrix", [](MatrixObject& o) { return o.Create(); }),
    };
    // Each kind is created twice: one run checks the first dispose, the other checks the second.
    for (const KindCase& kind : kinds) {
        EXPECT_TRUE(kind.run(false)) << kind.name;
        EXPECT_FALSE(kind.run(true)) << kind.name;
    }
}

TEST(DrawingObjects, EmptyObjectsAnswerZeroAndDrawNothing) {
    PenObject pen;
    SolidBrushObject brush;
    PathObject path;
    FontObject font;
    MatrixObject matrix;
    EXPECT_EQ(pen.GetWidth(), 0.0f);
    // The getter on a pen that was never created must record a failing status, not just return
    // zero.
    EXPECT_NE(LastStatus(), 0);
    EXPECT_EQ(brush.GetColor(), 0u);
    EXPECT_EQ(path.GetPointCount(), 0);
    EXPECT_EQ(font.GetSize(), 0.0f);
    EXPECT_EQ(matrix.OffsetX(), 0.0f);
    // A path that was never created refuses new figures rather than creating itself.
    EXPECT_FALSE(path.AddLine(0, 0, 1, 1));

    Surface surface(10, 10);
    EXPECT_FALSE(surface.graphics.DrawLine(pen, 0, 5, 10, 5));
    EXPECT_FALSE(surface.graphics.FillRectangle(brush, 0, 0, 10, 10));
    // Neither refused call may touch the surface, so its centre pixel must still read 0xFFFFFFFF.
    EXPECT_EQ(surface.Pixel(5, 5), 0xFFFFFFFFu);
    GraphicsObject none;
    EXPECT_FALSE(none.Clear(0xFF000000));
    // Disposing a wrapper that holds nothing returns false, the same as a second dispose.
    EXPECT_FALSE(none.Dispose());
}

TEST(DrawingObjects, CreatingAgainReplacesTheHeldObject) {
    PenObject pen;
    ASSERT_TRUE(pen.Create(0xFF000000, 1));
    // A second Create on a live pen replaces the held pen, so the getters then read width 3 and
    // the second colour.
    ASSERT_TRUE(pen.Create(0xFF00FF00, 3));
    EXPECT_EQ(pen.GetWidth(), 3.0f);
    EXPECT_EQ(pen.GetColor(), 0xFF00FF00u);
    PenObject copy;
    ASSERT_TRUE(pen.Clone(copy));
    // The clone must hold its own pen: disposing the source leaves the copy's width at 3.
    pen.Dispose();
    EXPECT_EQ(copy.GetWidth(), 3.0f);
}

// Operations that clean up objects of their own on the way out: a failure must still be read
// in LastStatus after the clean-up.
TEST(DrawingObjects, FailuresKeepTheirStatusThroughCleanUp) {
    BitmapObject picture;
    ASSERT_TRUE(picture.LoadFromBytes(SolidPicture(8, 8, 0xFF808080, kPngFormat)));
    StringFormatObject format;
    ASSERT_TRUE(format.Create());
    Surface surface(8, 8);

    GraphicsObject noGraphics;
    PenObject noPen;
    LinearGradientBrushObject noLinear;
    PathGradientBrushObject noRadial;
    TextureBrushObject noTexture;
    FontObject noFont;
    MatrixObject matrix;
    RegionObject region;
    PathObject path;
    std::vector<RegionObject> regions;
    BitmapObject turned;
    // The objects named no-something are never created. Each call must fail, including the one
    // whose target object was created first, as in the missing-face case.
    const std::vector<std::pair<const char*, std::function<bool()>>> failures = {
        {"Clear", [&] { return noGraphics.Clear(0xFF000000); }},
        {"GetClip", [&] { return noGraphics.GetClip(region); }},
        {"graphics GetTransform", [&] { return noGraphics.GetTransform(matrix); }},
        {"pen GetTransform", [&] { return noPen.GetTransform(matrix); }},
        {"linear gradient GetTransform", [&] { return noLinear.GetTransform(matrix); }},
        {"path gradient GetTransform", [&] { return noRadial.GetTransform(matrix); }},
        {"texture GetTransform", [&] { return noTexture.GetTransform(matrix); }},
        {"GetGraphicsPath", [&] { return noRadial.GetGraphicsPath(path); }},
        {"MeasureCharacterRanges",
         [&] { return surface.graphics.MeasureCharacterRanges("AB", noFont, RectF(0, 0, 8, 8), format, 1, regions); }},
        {"MeasureCharacterRanges of no range",
         [&] { return surface.graphics.MeasureCharacterRanges("AB", noFont, RectF(0, 0, 8, 8), format, 0, regions); }},
        {"CreateFromName with a negative size",
         [] {
             FontObject font;
             return font.CreateFromName("\xCB\xCE\xCC\xE5", -1, 0, 2);
         }},
        {"CreateFromName of a missing face over a font",
         [] {
             FontObject font;
             return font.CreateDefault() && font.CreateFromName("No Such Face Anywhere", 12, 0, 2);
         }},
        {"RotateToBitmap with an unknown interpolation",
         [&] { return picture.RotateToBitmap(30, turned, std::nullopt, 99); }},
    };
    for (const auto& [name, call] : failures) {
        // Resetting the status before each call means a nonzero status afterwards comes from this
        // call, not from an earlier case.
        TrackStatus(Gdiplus::Ok);
        EXPECT_FALSE(call()) << name;
        EXPECT_NE(LastStatus(), 0) << name;
    }
    // The failed rotation must leave the target bitmap without a native handle.
    EXPECT_EQ(turned.GetNativeHandle(), nullptr);
}

TEST(StringFormatObject, GenericFormatsAreCopiesOfTheSharedOnes) {
    for (auto generic : {&StringFormatObject::GenericDefault, &StringFormatObject::GenericTypographic}) {
        StringFormatObject changed;
        // Calls the member function through the pointer, so one body tests both generic formats.
        ASSERT_TRUE((changed.*generic)());
        const int alignment = changed.GetAlignment(), flags = changed.GetFlags();
        // The new alignment always differs from the old: 1 becomes 2, anything else becomes 1.
        // Flipping bit 0x800 likewise changes the flags whatever they held.
        ASSERT_TRUE(changed.SetAlignment(alignment == 1 ? 2 : 1));
        ASSERT_TRUE(changed.SetFlags(flags ^ 0x800));
        ASSERT_TRUE(changed.Dispose());

        StringFormatObject fresh;
        // A fresh copy must still show the original values, which proves that changing and
        // disposing the first copy left the shared format alone.
        ASSERT_TRUE((fresh.*generic)());
        EXPECT_EQ(fresh.GetAlignment(), alignment);
        EXPECT_EQ(fresh.GetFlags(), flags);
    }
}

// A brush read back from the library may be of any kind: only an AnyBrushObject takes it.
template <typename Target>
concept TakesACloneOfAGradient = requires(const LinearGradientBrushObject& brush, Target& target) {
    brush.Clone(target);
};
template <typename Target>
concept TakesAPensBrush = requires(const PenObject& pen, Target& target) { pen.GetBrush(target); };
// Checked at compile time: the build fails if Clone or GetBrush stops accepting AnyBrushObject, or
// starts accepting a specific brush kind.
static_assert(TakesACloneOfAGradient<AnyBrushObject> && TakesAPensBrush<AnyBrushObject>);
static_assert(!TakesACloneOfAGradient<SolidBrushObject> && !TakesAPensBrush<SolidBrushObject>);
static_assert(!TakesACloneOfAGradient<LinearGradientBrushObject> && !TakesAPensBrush<TextureBrushObject>);

TEST(Brushes, BrushesReadBackKeepTheirKind) {
    // The type code GetBrushType is expected to report for a linear gradient brush.
    constexpr int kLinearGradient = 4;
    LinearGradientBrushObject gradient;
    ASSERT_TRUE(gradient.CreateFromPoints(PointF(0, 0), PointF(10, 0), 0xFFFF0000, 0xFF0000FF));
    PenObject pen;
    ASSERT_TRUE(pen.CreateWithBrush(gradient, 2));
    AnyBrushObject fromPen, clone;
    // The pen's brush is read back into an AnyBrushObject, which must still report the linear
    // gradient kind.
    ASSERT_TRUE(pen.GetBrush(fromPen));
    EXPECT_EQ(fromPen.GetBrushType(), kLinearGradient);
    ASSERT_TRUE(gradient.Clone(clone));
    // The source is disposed before the clone is used, so the clone must hold a native brush of
    // its own.
    gradient.Dispose();
    EXPECT_EQ(clone.GetBrushType(), kLinearGradient);

    Surface surface(10, 2);
    ASSERT_TRUE(surface.graphics.FillRectangle(clone, 0, 0, 10, 2));
    const std::uint32_t left = surface.Pixel(1, 1), right = surface.Pixel(8, 1);
    // The gradient runs from red at x 0 to blue at x 10. The pixel at x 1 must have more red (bits
    // 16 to 23) than blue (bits 0 to 7), and the pixel at x 8 the reverse.
    EXPECT_GT((left >> 16) & 0xFF, left & 0xFF) << Hex(left);
    EXPECT_GT(right & 0xFF, (right >> 16) & 0xFF) << Hex(right);
}

TEST(MemoryStreamObject, HoldsAPrivateCopyAndGrowsWhenWritten) {
    MemoryStreamObject stream;
    ByteBuffer bytes = {1, 2, 3, 4, 5};
    ASSERT_NE(stream.CreateFromBytes(bytes, 3), nullptr);
    // Overwriting the source after creation shows the stream copied the bytes: it must still read
    // 1, 2, 3, the first three given.
    bytes.assign(5, 0);
    EXPECT_EQ(stream.GetSize(), 3u);
    EXPECT_EQ(stream.ToBytes(), (ByteBuffer{1, 2, 3}));
    EXPECT_NE(stream.GetMemoryHandle(), nullptr);
    ASSERT_NE(stream.CreateFromBytes(bytes, 100), nullptr) << "a count beyond the buffer is cut to it";
    // The count of 100 is cut to the 5 bytes the buffer holds.
    EXPECT_EQ(stream.GetSize(), 5u);

    ASSERT_NE(stream.CreateFromBytes({}), nullptr);
    const char text[] = "grown";
    ULONG written = 0;
    // A stream created from no bytes must accept a write and grow to hold it.
    ASSERT_EQ(stream.GetStream()->Write(text, 5, &written), S_OK);
    EXPECT_EQ(stream.ToBytes(), (ByteBuffer{'g', 'r', 'o', 'w', 'n'}));
    stream.Release();
    // After Release the stream pointer is null and ToBytes gives an empty buffer.
    EXPECT_EQ(stream.GetStream(), nullptr);
    EXPECT_TRUE(stream.ToBytes().empty());
}

TEST(Fonts, CreationsAndFamilyNames) {
    FontObject byDefault;
    ASSERT_TRUE(byDefault.CreateDefault());
    EXPECT_GT(byDefault.GetSize(), 0);

    HDC screen = GetDC(nullptr);
    HFONT gdiFont = CreateFontW(-16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, GB2312_CHARSET, 0, 0, 0, 0, L"宋体");
    FontObject fromGdi;
    ASSERT_TRUE(fromGdi.CreateFromHdcFont(screen, gdiFont));
    // FW_BOLD in the GDI font must come through as style bit 1.
    EXPECT_EQ(fromGdi.GetStyle() & 1, 1) << "bold";
    // Without a font handle the DC's selected font is taken; it must be TrueType for GDI+.
    HGDIOBJ previous = SelectObject(screen, gdiFont);
    FontObject fromDc;
    EXPECT_TRUE(fromDc.CreateFromHdcFont(screen));
    // The previous font is selected back before gdiFont is deleted, and the screen DC is released.
    SelectObject(screen, previous);
    DeleteObject(gdiFont);
    ReleaseDC(nullptr, screen);

    FontFamilyObject family;
    ASSERT_TRUE(family.CreateFromName("\xCB\xCE\xCC\xE5"));  // 宋体
    EXPECT_FALSE(family.GetFamilyName().empty());
    // The narrow name, widened by TextToWide, must equal the wide name read directly.
    EXPECT_EQ(TextToWide(family.GetFamilyName()), family.GetFamilyNameW());
    EXPECT_GT(family.GetEmHeight(0), 0);

    FontObject font;
    // Size 12, style 2 and unit 3. The style bit and the unit are checked on the next lines.
    ASSERT_TRUE(font.CreateFromFamily(family, 12, 2, 3));
    EXPECT_EQ(font.GetStyle() & 2, 2) << "italic";
    EXPECT_EQ(font.GetUnit(), 3);
    FontFamilyObject back;
    ASSERT_TRUE(font.GetFamily(back));
    // Reading the family back from the font must give the same face name.
    EXPECT_EQ(back.GetFamilyNameW(), family.GetFamilyNameW());

    FontFamilyObject missing;
    EXPECT_FALSE(missing.CreateFromName("No Such Face Anywhere"));
    // A failed lookup leaves the family name empty.
    EXPECT_EQ(missing.GetFamilyName(), "");

    FontCollectionObject installed;
    ASSERT_TRUE(installed.CreateInstalled());
    const int count = installed.GetFamilyCount();
    ASSERT_GT(count, 0);
    std::vector<FontFamilyObject> families;
    // Asked for count families, GetFamilies must fill exactly count entries.
    ASSERT_TRUE(installed.GetFamilies(count, families));
    EXPECT_EQ(static_cast<int>(families.size()), count);
    EXPECT_FALSE(families[0].GetFamilyNameW().empty());
}

TEST(Regions, CombineAndQuery) {
    Surface surface(10, 10);
    RegionObject region;
    ASSERT_TRUE(region.CreateFromRect(RectF(0, 0, 10, 10)));
    // Intersecting x 0 to 10 with x 5 to 15 leaves x 5 to 10, so the bounds have X 5 and Width 5.
    ASSERT_TRUE(region.CombineRect(RectF(5, 0, 10, 10), 1));  // intersect
    const RectF bounds = region.GetBounds(surface.graphics);
    EXPECT_EQ(bounds.X, 5);
    EXPECT_EQ(bounds.Width, 5);
    // Point (2, 2) lies left of the intersection, and point (7, 2) inside it.
    EXPECT_FALSE(region.IsVisiblePoint(2, 2, surface.graphics));
    EXPECT_TRUE(region.IsVisiblePoint(7, 2, surface.graphics));

    RegionObject copy;
    const ByteBuffer data = region.GetData();
    ASSERT_FALSE(data.empty());
    // The serialized data must rebuild a region equal to the source.
    ASSERT_TRUE(copy.CreateFromRegionData(data));
    EXPECT_TRUE(copy.Equals(region, surface.graphics));
    // Only the copy is emptied, so region keeps its area for the GDI checks below.
    ASSERT_TRUE(copy.MakeEmpty());
    EXPECT_TRUE(copy.IsEmpty(surface.graphics));

    // The GDI region returned here is owned by the caller and is freed with DeleteObject. It must
    // agree with the visibility checks at the same two points.
    HRGN gdiRegion = region.GetHrgn(surface.graphics);
    ASSERT_NE(gdiRegion, nullptr);
    EXPECT_TRUE(PtInRegion(gdiRegion, 7, 2));
    EXPECT_FALSE(PtInRegion(gdiRegion, 2, 2));
    DeleteObject(gdiRegion);
}

}  // namespace
}  // namespace lumbra::test
