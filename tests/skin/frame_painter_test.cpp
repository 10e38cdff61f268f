// The painted frame read back from the back buffer: background picture, border, region, title
// buttons in their states, caption and status cells repainted from the caches, the frame DC,
// and frames that cannot be painted.
#include "draw/bitmap_object.h"
#include "draw/color_convert.h"
#include "draw/graphics_object.h"
#include "draw/image_records.h"
#include "draw/kernel_handle.h"
#include "draw/solid_brush_object.h"
#include "res/embedded_pictures.h"
#include "res/resource_ids.h"
#include "gdi_object_count.h"
#include "screenshot.h"
#include "skin/frame_ground.h"
#include "skin/frame_painter.h"
#include "skin/prepared_ground.h"
#include "skin/skin_settings.h"
#include "skinned_test_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace lumbra::test {
namespace {

// COLORREF with full red and blue; the ground outside the frame's rounded region is this colour.
constexpr COLORREF kMagenta = 0xFF00FF;
// A 600 × 400 window placed at (40, 40).
constexpr RECT k600By400 = {40, 40, 640, 440};

ByteBuffer Texture() {
    const auto bytes = EmbeddedPicture(IDR_THEME_TEXTURE_JPEG);
    return ByteBuffer(bytes.begin(), bytes.end());
}

// The theme as the program sets it: the texture stretched over the whole client area.
void UseThemePicture(const ByteBuffer& picture, int mode) {
    Skin().themePicture = picture;
    Skin().themePictureMode = mode;
    // Cached grounds were painted with the previous theme, so they are dropped and the next paint
    // uses the new picture and mode.
    ForgetFrameGrounds();
}

ApplySkinOptions MainWindowOptions() {
    ApplySkinOptions options = AllButtons();
    options.titleHeight = 110;
    options.statusHeight = 25;
    return options;
}

// A surface's pixels as COLORREF values, row by row.
std::vector<COLORREF> SurfacePixels(const BufferSurface& surface) {
    const int width = surface.Width(), height = surface.Height();
    BITMAPINFO info{};
    // A negative height asks for a top-down bitmap, so row 0 of bits is the top row and pixel (x,
    // y) sits at y * width + x.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<std::uint32_t> bits(static_cast<size_t>(width) * static_cast<size_t>(height));
    GetDIBits(surface.Dc(), surface.Bitmap(), 0, static_cast<UINT>(height), bits.data(), &info, DIB_RGB_COLORS);
    std::vector<COLORREF> pixels;
    pixels.reserve(bits.size());
    for (const std::uint32_t bgra : bits) pixels.push_back(ArgbToColorRef(bgra));
    return pixels;
}

std::vector<COLORREF> BackPixels(const SkinWindowRecord& record) { return SurfacePixels(record.back); }

struct Colour {
    double r, g, b;
};
Colour FromRef(COLORREF c) { return {double(GetRValue(c)), double(GetGValue(c)), double(GetBValue(c))}; }

// argb laid over under.
Colour Over(Colour under, std::uint32_t argb) {
    // Standard alpha blend of an ARGB colour over an opaque one: 0x80FFFFFF over black gives 255 *
    // 128 / 255 = 128 per channel.
    const double a = double(argb >> 24) / 255;
    return {under.r * (1 - a) + double((argb >> 16) & 0xFF) * a, under.g * (1 - a) + double((argb >> 8) & 0xFF) * a,
            under.b * (1 - a) + double(argb & 0xFF) * a};
}

// Interpolates all four bytes, alpha included, rounding each: bytes 0x10 and 0x30 at t = 0.5 give
// 0x20.
std::uint32_t Mix(std::uint32_t from, std::uint32_t to, double t) {
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double a = double((from >> shift) & 0xFF), b = double((to >> shift) & 0xFF);
        result |= static_cast<std::uint32_t>(std::lround(a + (b - a) * t)) << shift;
    }
    return result;
}

bool Near(COLORREF actual, Colour expected, double tolerance) {
    const Colour a = FromRef(actual);
    return std::abs(a.r - expected.r) <= tolerance && std::abs(a.g - expected.g) <= tolerance &&
           std::abs(a.b - expected.b) <= tolerance;
}

std::string Describe(COLORREF actual, Colour expected) {
    char text[96];
    std::snprintf(text, sizeof text, "actual (%d, %d, %d), expected (%.0f, %.0f, %.0f)", GetRValue(actual),
                  GetGValue(actual), GetBValue(actual), expected.r, expected.g, expected.b);
    return text;
}

// A width × height picture, left half one colour, right half another, as PNG bytes.
ByteBuffer TwoColourPicture(int width, int height, std::uint32_t leftArgb, std::uint32_t rightArgb) {
    BitmapObject bitmap;
    GraphicsObject graphics;
    bitmap.CreateBitmap(width, height);
    graphics.CreateFromImage(bitmap);
    SolidBrushObject left, right;
    left.Create(leftArgb);
    right.Create(rightArgb);
    // The right half starts at width / 2 and takes the rest, so an odd width such as 5 splits into
    // 2 and 3 columns, with no column left out.
    graphics.FillRectangleI(left, 0, 0, width / 2, height);
    graphics.FillRectangleI(right, width / 2, 0, width - width / 2, height);
    graphics.Dispose();
    return bitmap.SaveToBytes(std::string(kPngFormat));
}

ApplySkinOptions PlainBandOptions() {
    ApplySkinOptions options = AllButtons();
    options.showCaption = false;
    return options;
}

class FramePainter : public ::testing::Test {
protected:
    void SetUp() override { UseThemePicture(Texture(), 3); }
    // Clears the theme picture after each test.
    void TearDown() override { UseThemePicture({}, 4); }
};

TEST_F(FramePainter, TextureIsStretchedOverTheWholeClientArea) {
    SkinnedTestWindow w(MainWindowOptions(), kMinMaxStyle, k600By400);
    PaintFrame(w.Index(), nullptr, false);
    BitmapObject texture;
    ASSERT_TRUE(texture.LoadFromBytes(Texture()));
    ASSERT_EQ(texture.GetWidth(), 50);
    ASSERT_EQ(texture.GetHeight(), 36);
    // Across the body, clear of border, caption, buttons and status strip: each point shows the
    // texture's pixel at the same relative place, so the tile is stretched, not repeated.
    for (const POINT p : {POINT{30, 200}, POINT{150, 250}, POINT{300, 200}, POINT{450, 150}, POINT{570, 330}}) {
        // Scales the window position into the 50 × 36 texture: (150, 250) reads texture pixel (150
        // * 50 / 600, 250 * 36 / 400) = (12, 22). A tolerance of 14 allows for smoothing in the
        // stretch.
        const COLORREF expected = ArgbToColorRef(texture.GetPixel(p.x * 50 / 600, p.y * 36 / 400));
        const COLORREF actual = w.BackPixel(p);
        EXPECT_TRUE(Near(actual, FromRef(expected), 14)) << p.x << "," << p.y << ": " << Describe(actual, FromRef(expected));
    }
}

// A gradient's colour between its two ends. Windows mixes the straight colours, Wine mixes
// them weighted by their alpha; a pixel may match either.
enum class Mixing { kStraight, kPremultiplied };
std::uint32_t MixBy(Mixing mixing, std::uint32_t from, std::uint32_t to, double t) {
    // Straight mixing interpolates each channel on its own.
    if (mixing == Mixing::kStraight) return Mix(from, to, t);
    // Premultiplied mixing interpolates the alpha, weights each end's colour by that end's alpha,
    // and divides by the mixed alpha; a mixed alpha of 0 gives black. Opaque red 0xFFFF0000 to
    // transparent white 0x00FFFFFF at t = 0.5 gives 0x80FF0000 this way, but 0x80FF8080 by
    // straight mixing.
    const double fa = double(from >> 24), ta = double(to >> 24), a = fa + (ta - fa) * t;
    std::uint32_t result = static_cast<std::uint32_t>(std::lround(a)) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const double f = double((from >> shift) & 0xFF) * fa, g = double((to >> shift) & 0xFF) * ta;
        const double c = a > 0 ? (f + (g - f) * t) / a : 0;
        result |= static_cast<std::uint32_t>(std::lround(std::min(c, 255.0))) << shift;
    }
    return result;
}

TEST_F(FramePainter, BorderIsDarkOutsideAndLightInside) {
    SkinnedTestWindow w(MainWindowOptions(), kMinMaxStyle, k600By400);
    PaintFrame(w.Index(), nullptr, false);
    struct Edge {
        POINT outer, inner, ground;
    };
    // Middles of the left, right, top and bottom edges, with a point of plain ground beside.
    for (const Edge& e : {Edge{{0, 200}, {1, 200}, {6, 200}}, Edge{{599, 200}, {598, 200}, {593, 200}},
                          Edge{{300, 0}, {300, 1}, {300, 6}}, Edge{{300, 399}, {300, 398}, {300, 396}}}) {
        // The ground sample lies five pixels in from the outer pixel, or three pixels in on the
        // bottom edge.
        const Colour ground = FromRef(w.BackPixel(e.ground));
        // Black at alpha 180 leaves 75/255 of the ground; white at alpha 180 is at least 180.
        const Colour dark = {ground.r * 75 / 255, ground.g * 75 / 255, ground.b * 75 / 255};
        EXPECT_TRUE(Near(w.BackPixel(e.outer), dark, 6)) << e.outer.x << "," << e.outer.y << ": "
                                                          << Describe(w.BackPixel(e.outer), dark);
        const Colour light = FromRef(w.BackPixel(e.inner));
        EXPECT_GE(std::min({light.r, light.g, light.b}), 180) << e.inner.x << "," << e.inner.y;
    }
}

TEST_F(FramePainter, RegionOf601By401HidesEveryMagentaPixel) {
    SkinnedTestWindow w(MainWindowOptions(), kMinMaxStyle, k600By400);
    PaintFrame(w.Index(), nullptr, false);
    const SkinWindowRecord& record = w.Record();
    ASSERT_EQ(record.back.Width(), 600);
    ASSERT_EQ(record.back.Height(), 400);
    // The expected region is a rounded rectangle of 601 × 401 with corner ellipses of 5, which the
    // window rectangle then trims.
    HRGN region = CreateRectRgn(0, 0, 0, 0), expected = CreateRoundRectRgn(0, 0, 601, 401, 5, 5);
    ASSERT_NE(GetWindowRgn(w.Handle(), region), ERROR);
    // Wine answers the region cut to the window's rectangle, Windows as it was set.
    HRGN window = CreateRectRgn(0, 0, 600, 400);
    CombineRgn(expected, expected, window, RGN_AND);
    // Cutting both regions to 600 × 400 makes the comparison hold whether the system returns the
    // region as it was set or already trimmed.
    CombineRgn(region, region, window, RGN_AND);
    EXPECT_TRUE(EqualRgn(region, expected));
    DeleteObject(window);

    const std::vector<COLORREF> pixels = BackPixels(record);
    int magenta = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 600; ++x) {
            // Only magenta pixels are checked, and each must fall outside the window's region.
            if (pixels[static_cast<size_t>(y * 600 + x)] != kMagenta) continue;
            ++magenta;
            EXPECT_FALSE(PtInRegion(region, x, y)) << "magenta shows at " << x << "," << y;
        }
    }
    // The corners outside the rounded shape are magenta, and hidden.
    EXPECT_GT(magenta, 0);
    DeleteObject(region);
    DeleteObject(expected);
}

// Without a picture or a border the ground is the fill colour exactly inside the window's rounded
// region and magenta exactly outside it, at even and odd sizes.
TEST_F(FramePainter, GroundIsTheFillColourInsideTheRegionAndMagentaOutside) {
    GroundLook look;
    look.fillColour = 0x2060A0;
    look.titleBarEnabled = false;
    // An even size, an odd size, and a very small one where the rounded corners take up much of
    // the window.
    for (const SIZE size : {SIZE{600, 400}, SIZE{61, 33}, SIZE{8, 7}}) {
        SCOPED_TRACE(std::to_string(size.cx) + " x " + std::to_string(size.cy));
        BufferSurface ground;
        ASSERT_TRUE(ground.Resize(size.cx, size.cy));
        DrawFrameGround(ground.Dc(), look, size.cx, size.cy);
        const std::vector<COLORREF> pixels = SurfacePixels(ground);
        HRGN region = CreateFrameRegion(size.cx, size.cy);
        int wrong = 0;
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x) {
                const COLORREF expected = PtInRegion(region, x, y) ? look.fillColour : kMagenta;
                // Counts every wrong pixel but reports only the first three, so a wholly wrong
                // ground gives a short failure.
                if (pixels[static_cast<size_t>(y * size.cx + x)] != expected && ++wrong <= 3) {
                    ADD_FAILURE() << "at " << x << "," << y;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        DeleteObject(region);
    }
}

// The window's region as the system holds it, cut to the window's rectangle as Wine answers it.
bool RegionIsRounded(HWND window, int width, int height) {
    HRGN region = CreateRectRgn(0, 0, 0, 0), expected = CreateRoundRectRgn(0, 0, width + 1, height + 1, 5, 5);
    HRGN bounds = CreateRectRgn(0, 0, width, height);
    // A window without a region fails GetWindowRgn, and the function then answers false.
    const bool held = GetWindowRgn(window, region) != ERROR;
    CombineRgn(region, region, bounds, RGN_AND);
    CombineRgn(expected, expected, bounds, RGN_AND);
    const bool equal = held && EqualRgn(region, expected);
    DeleteObject(bounds);
    DeleteObject(expected);
    DeleteObject(region);
    return equal;
}

TEST_F(FramePainter, OnlyANewSizeGetsANewRegionAndAFrameOfTheSameSizeAsksForNoMorePaints) {
    SkinnedTestWindow w(MainWindowOptions(), kMinMaxStyle, k600By400);
    w.ShowPainted();
    for (const SIZE size : {SIZE{600, 400}, SIZE{500, 300}}) {
        SCOPED_TRACE(size.cx);
        SetWindowPos(w.Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The first size is the window's own and the second a new one; each must end up with a
        // rounded region of that size.
        PaintFrame(w.Index(), nullptr, true);
        EXPECT_TRUE(RegionIsRounded(w.Handle(), size.cx, size.cy));
        UpdateWindow(w.Handle());
        // UpdateWindow paints what is pending and ValidateRect drops the rest, so any update area
        // seen afterwards was asked for by the second PaintFrame.
        ValidateRect(w.Handle(), nullptr);
        PaintFrame(w.Index(), nullptr, true);
        EXPECT_FALSE(GetUpdateRect(w.Handle(), nullptr, FALSE)) << "a frame of an unchanged size asked for a repaint";
        EXPECT_TRUE(RegionIsRounded(w.Handle(), size.cx, size.cy));
    }
}

TEST_F(FramePainter, ANewRegionLeavesAnotherWindowActive) {
    SkinnedTestWindow w(MainWindowOptions(), kMinMaxStyle, k600By400);
    w.ShowPainted();
    SkinnedTestWindow other(FixedSize(), kMinMaxStyle, RECT{700, 40, 900, 240});
    other.ShowPainted();
    SetActiveWindow(other.Handle());
    ASSERT_EQ(GetActiveWindow(), other.Handle());
    // SWP_NOACTIVATE keeps the resize from activating w, so only PaintFrame's setting of the new
    // region could do so.
    SetWindowPos(w.Handle(), nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PaintFrame(w.Index(), nullptr, true);
    ASSERT_TRUE(RegionIsRounded(w.Handle(), 500, 300));
    EXPECT_EQ(GetActiveWindow(), other.Handle()) << "setting the region activated its window";
}

TEST_F(FramePainter, GroundPlacesThePictureByItsMode) {
    // 100 × 40, opaque red on the left 50 columns and opaque blue on the right 50. Since COLORREF
    // keeps red in its low byte, red is 0x0000FF and blue is 0xFF0000.
    const ByteBuffer redBlue = TwoColourPicture(100, 40, 0xFFFF0000, 0xFF0000FF);
    const COLORREF red = 0x0000FF, blue = 0xFF0000, base = Skin().baseColour;
    // Opaque blue throughout, given to the window as its own picture in the last case. Blue is
    // expected even at (20, 200), well outside a 40 × 30 picture centred on the client.
    const ByteBuffer ownPicture = TwoColourPicture(40, 30, 0xFF0000FF, 0xFF0000FF);
    struct Placed {
        POINT at;
        COLORREF colour;
    };
    struct Case {
        const char* name;
        ByteBuffer themePicture;
        int mode;
        const ByteBuffer* ownPicture;
        std::vector<Placed> expected;
    };
    // On a 350 × 250 client; the strip of mode 4 is as high as the picture (40).
    const Case cases[] = {
        {"own size at the top left", redBlue, 0, nullptr, {{{10, 30}, red}, {{90, 30}, blue}, {{200, 30}, base}, {{60, 120}, base}}},
        {"own size at the top right", redBlue, 1, nullptr, {{{260, 30}, red}, {{340, 30}, blue}, {{150, 30}, base}}},
        {"centred", redBlue, 2, nullptr, {{{135, 125}, red}, {{215, 125}, blue}, {{60, 125}, base}, {{175, 60}, base}}},
        {"mirrored copies across the width", redBlue, 4, nullptr,
         {{{10, 30}, red}, {{110, 30}, blue}, {{160, 30}, red}, {{210, 30}, red}, {{260, 30}, blue}, {{310, 30}, blue},
          {{110, 120}, base}}},
        {"a picture that does not load", ByteBuffer{1, 2, 3, 4}, 3, nullptr, {{{10, 30}, base}, {{175, 125}, base}}},
        {"the window's own picture before the theme's", redBlue, 3, &ownPicture, {{{175, 125}, blue}, {{20, 200}, blue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseThemePicture(c.themePicture, c.mode);
        ApplySkinOptions options = PlainBandOptions();
        options.backgroundPicture = c.ownPicture;
        options.pictureMode = 2;
        SkinnedTestWindow w(options, kMinMaxStyle, {40, 40, 390, 290});
        PaintFrame(w.Index(), nullptr, false);
        for (const Placed& p : c.expected) {
            EXPECT_TRUE(Near(w.BackPixel(p.at), FromRef(p.colour), 3))
                << p.at.x << "," << p.at.y << ": " << Describe(w.BackPixel(p.at), FromRef(p.colour));
        }
    }
}

TEST_F(FramePainter, KeptGroundFollowsTheThemeAndTheSize) {
    SkinnedTestWindow w(PlainBandOptions(), kMinMaxStyle, k600By400);
    PaintFrame(w.Index(), nullptr, false);
    const COLORREF textured = w.BackPixel({150, 200});
    // Stretched over 600 columns, the 50-wide picture's colour boundary falls at x = 300, so x =
    // 150 is red and x = 450 blue.
    UseThemePicture(TwoColourPicture(50, 36, 0xFFFF0000, 0xFF0000FF), 3);
    PaintFrame(w.Index(), nullptr, false);
    EXPECT_NE(w.BackPixel({150, 200}), textured);
    EXPECT_TRUE(Near(w.BackPixel({150, 200}), FromRef(0x0000FF), 3));
    EXPECT_TRUE(Near(w.BackPixel({450, 200}), FromRef(0xFF0000), 3));
    // At 300 × 200 the boundary moves to x = 150, putting 140 and 160 on either side of it: the
    // kept ground was painted again for the new size.
    SetWindowPos(w.Handle(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PaintFrame(w.Index(), nullptr, false);
    ASSERT_EQ(w.Record().back.Width(), 300);
    EXPECT_TRUE(Near(w.BackPixel({140, 100}), FromRef(0x0000FF), 3));
    EXPECT_TRUE(Near(w.BackPixel({160, 100}), FromRef(0xFF0000), 3));
}

// A ground painted ahead on a thread of its own is the ground a frame paint paints; one prepared
// for another size or look is not taken, and a taken one is gone.
TEST_F(FramePainter, PreparedGroundIsTakenOnlyForItsSizeAndLook) {
    SkinnedTestWindow painted(MainWindowOptions(), kMinMaxStyle, k600By400);
    PaintFrame(painted.Index(), nullptr, false);
    // The ground cache of a normally painted 600 × 400 window is the reference that a prepared
    // ground must match.
    const std::vector<COLORREF> ground = SurfacePixels(painted.Record().groundCache);
    ASSERT_FALSE(ground.empty());
    struct Case {
        const char* name;
        SIZE size;
        bool lookChanges;
        bool taken;
    };
    const Case cases[] = {{"same size and look", {600, 400}, false, true},
                          {"another size", {600, 399}, false, false},
                          {"another look", {600, 400}, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkinnedTestWindow window(MainWindowOptions(), kMinMaxStyle, k600By400);
        const auto prepared = PrepareWindowGround(window.Handle(), MainWindowOptions());
        ASSERT_TRUE(prepared);
        // Switching the theme's mode to 2 gives a look other than the one the ground was prepared
        // for.
        if (c.lookChanges) UseThemePicture(Texture(), 2);
        BufferSurface taken;
        EXPECT_EQ(TakePreparedGround(window.Handle(), c.size.cx, c.size.cy, GroundLookOf(window.Record()), taken),
                  c.taken);
        if (c.taken) {
            EXPECT_EQ(SurfacePixels(taken), ground);
        }
        // Whether taken or refused, the prepared ground is gone afterwards, so a second take with
        // the right size and look fails.
        EXPECT_FALSE(TakePreparedGround(window.Handle(), 600, 400, GroundLookOf(window.Record()), taken));
        // Restores mode 3 so the next case starts from the original look.
        UseThemePicture(Texture(), 3);
    }
}

// Work that follows a prepared ground on its thread runs once the ground is painted; the window
// that takes the ground does not wait for it, and the ground, gone, has waited for it.
TEST_F(FramePainter, WorkAfterAPreparedGroundDoesNotHoldUpTakingIt) {
    SkinnedTestWindow window(MainWindowOptions(), kMinMaxStyle, k600By400);
    const GroundLook look = GroundLookOf(window.Record());
    // A manual-reset event, created unset; the work blocks on it for up to 10 seconds.
    const KernelHandle release(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::atomic<bool> done{false};
    BufferSurface taken;
    {
        PreparedGround prepared(look, 600, 400, [&] {
            WaitForSingleObject(release.Get(), 10000);
            done = true;
        });
        prepared.BelongTo(window.Handle());
        // The take succeeds while the work is still blocked on the event.
        EXPECT_TRUE(TakePreparedGround(window.Handle(), 600, 400, look, taken));
        EXPECT_FALSE(done);
        SetEvent(release.Get());
    }
    // Leaving the scope destroyed prepared, which waited for the work to finish, so done is set by
    // now.
    EXPECT_TRUE(done);
}

// The ground planned before the window and the theme are there is the one the skinned window
// asks for: else its first paint would paint the ground again, on its own thread.
TEST_F(FramePainter, PlannedGroundLookIsTheSkinnedWindowsLook) {
    struct Case {
        const char* name;
        ApplySkinOptions options;
    };
    ApplySkinOptions lowGlossy = MainWindowOptions(), noTitleBar = MainWindowOptions();
    lowGlossy.titleHeight = 3;
    lowGlossy.titleGloss = true;
    noTitleBar.titleBarEnabled = false;
    const Case cases[] = {{"main window", MainWindowOptions()}, {"low glossy title", lowGlossy}, {"no title bar", noTitleBar}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Planned from the options and the theme alone, before the window exists.
        const auto planned = PlannedGroundLook(c.options, Texture(), 3, Skin().baseColour);
        SkinnedTestWindow window(c.options, kMinMaxStyle, k600By400);
        ASSERT_TRUE(planned);
        EXPECT_TRUE(*planned == GroundLookOf(window.Record()));
    }
    const ByteBuffer own = Texture();
    ApplySkinOptions ownPicture = MainWindowOptions();
    ownPicture.backgroundPicture = &own;
    // A window with its own background picture gets no planned look.
    EXPECT_FALSE(PlannedGroundLook(ownPicture, Texture(), 3, Skin().baseColour));
}

// The pixels of a rectangle of the back buffer (left, top, right, bottom).
std::vector<COLORREF> AreaPixels(const SkinnedTestWindow& w, RECT area) {
    std::vector<COLORREF> pixels;
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x) pixels.push_back(w.BackPixel({x, y}));
    }
    return pixels;
}

TEST_F(FramePainter, CaptionCellAndButtonRepaintedFromTheCachesLeaveNoTrace) {
    ApplySkinOptions options = MainWindowOptions();
    options.statusCells = std::vector<StatusCellDef>(2);
    (*options.statusCells)[0].width = 120;
    (*options.statusCells)[1].width = -1;
    SkinnedTestWindow w(options, kMinMaxStyle, k600By400);
    SetWindowTextW(w.Handle(), L"短标题");
    PaintFrame(w.Index(), nullptr, false);
    SkinWindowRecord& record = w.Record();
    const RECT caption{9, 3, 9 + 300, 35};
    const RECT& c = record.statusCellRects[0];
    // statusCellRects keeps a width and a height in right and bottom, so they are added to left
    // and top to form a rectangle.
    const RECT cell{c.left, c.top, c.left + c.right, c.top + c.bottom};
    const int close = w.Button(kCloseButton);
    const RectF& b = record.titleButtons[static_cast<size_t>(close - 1)].rect;
    // Columns from one left of the close button's X to 37 right of it, rows 1–18.
    const RECT button{static_cast<LONG>(b.X) - 1, 1, static_cast<LONG>(b.X) + 37, 19};
    const auto framed = AreaPixels(w, caption), framedCell = AreaPixels(w, cell), framedButton = AreaPixels(w, button);

    PaintCaption(w.Index(), nullptr, std::wstring(L"一个长得多的标题 Lumbra Activity Box"));
    EXPECT_NE(AreaPixels(w, caption), framed);
    // With no text given, the caption must come back exactly as first framed; passing the same
    // short title explicitly must match too.
    PaintCaption(w.Index(), nullptr);
    EXPECT_EQ(AreaPixels(w, caption), framed);
    PaintCaption(w.Index(), nullptr, std::wstring(L"短标题"));
    EXPECT_EQ(AreaPixels(w, caption), framed);

    record.statusCells[0].text = L"状态 OK";
    PaintStatusCell(w.Index(), nullptr, 0);
    EXPECT_NE(AreaPixels(w, cell), framedCell);
    record.statusCells[0].text.clear();
    PaintStatusCell(w.Index(), nullptr, 0);
    EXPECT_EQ(AreaPixels(w, cell), framedCell);

    // Pressed, then hot at alpha 240, then normal at alpha 0. The last must leave the button as
    // first painted, so neither earlier state leaves a trace.
    PaintTitleButton(w.Index(), close, nullptr, true, 0);
    PaintTitleButton(w.Index(), close, nullptr, false, 240);
    EXPECT_NE(AreaPixels(w, button), framedButton);
    PaintTitleButton(w.Index(), close, nullptr, false, 0);
    EXPECT_EQ(AreaPixels(w, button), framedButton);
}

TEST_F(FramePainter, KeptButtonLooksFollowTheAccentTheBandAndTheMaximisedState) {
    SkinnedTestWindow w(MainWindowOptions(), kMinMaxStyle, k600By400);
    PaintFrame(w.Index(), nullptr, false);
    const SkinWindowRecord& record = w.Record();
    const auto pixels = [&](int button) {
        const RectF& r = record.titleButtons[static_cast<size_t>(button - 1)].rect;
        // 26 columns starting one left of the button's X, rows 1–18.
        return AreaPixels(w, {static_cast<LONG>(r.X) - 1, 1, static_cast<LONG>(r.X) + 25, 19});
    };
    const int help = w.Button(kHelpButton), maximise = w.Button(kMaximizeButton);
    const auto hot = [&](int button) {
        PaintTitleButton(w.Index(), button, nullptr, false, 240);
        return pixels(button);
    };
    const auto painted = hot(help);
    PaintTitleButton(w.Index(), help, nullptr, false, 0);
    // Painting hot again after normal gives the same pixels it gave the first time.
    EXPECT_EQ(hot(help), painted);

    const COLORREF accent = Skin().accentColour;
    Skin().accentColour = 0x0000FF;
    // A new accent colour must change the hot look, and restoring the accent must bring the first
    // look back.
    EXPECT_NE(hot(help), painted);
    Skin().accentColour = accent;
    EXPECT_EQ(hot(help), painted);

    // A plain white theme changes the title band under the buttons, so the hot look must change
    // with it.
    UseThemePicture(TwoColourPicture(50, 36, 0xFFFFFFFF, 0xFFFFFFFF), 3);
    PaintFrame(w.Index(), nullptr, false);
    EXPECT_NE(hot(help), painted);

    const auto normal = [&](int button) {
        PaintTitleButton(w.Index(), button, nullptr, false, 0);
        return pixels(button);
    };
    const auto restored = normal(maximise);
    // The maximise button's normal look differs while the window is maximised and returns when it
    // is not.
    w.Record().maximized = true;
    EXPECT_NE(normal(maximise), restored);
    w.Record().maximized = false;
    EXPECT_EQ(normal(maximise), restored);
}

TEST_F(FramePainter, ClientAreasThatCannotBePaintedKeepTheLastFrame) {
    SkinnedTestWindow w(MainWindowOptions(), kMinMaxStyle, k600By400);
    const auto paintAll = [&] {
        PaintFrame(w.Index(), nullptr, true);
        PaintTitleButton(w.Index(), w.Button(kCloseButton), nullptr, false, 240);
        PaintCaption(w.Index(), nullptr);
        PaintStatusCell(w.Index(), nullptr, 0);
    };
    paintAll();
    const DWORD objects = GdiObjectCount();
    // Zero width and height, zero height, and sizes far beyond the back buffer; none of them may
    // replace the 600 × 400 back buffer.
    for (const SIZE size : {SIZE{0, 0}, SIZE{600, 0}, SIZE{32767, 32767}, SIZE{16385, 100}}) {
        SCOPED_TRACE(size.cx);
        SetWindowPos(w.Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT client{};
        GetClientRect(w.Handle(), &client);
        // Confirms the window really took the size, so the painter was faced with it.
        EXPECT_EQ(client.right, size.cx);
        // Set before painting and still set afterwards: a frame that could not be painted stays
        // due for a repaint.
        w.Record().needsRepaint = true;
        paintAll();
        EXPECT_EQ(w.Record().back.Width(), 600);
        EXPECT_EQ(w.Record().back.Height(), 400);
        EXPECT_TRUE(w.Record().needsRepaint);
    }
    EXPECT_LE(GdiObjectCount(), objects);
}

TEST_F(FramePainter, RepaintsHoldNoObjects) {
    SkinnedTestWindow w(MainWindowOptions(), kMinMaxStyle, k600By400);
    w.ShowPainted();
    PaintFrame(w.Index(), nullptr, true);
    const DWORD objects = GdiObjectCount();
    for (int i = 0; i < 100; ++i) {
        // Every 25th round drops the cached grounds, so grounds are painted anew as well as
        // reused.
        if (i % 25 == 0) ForgetFrameGrounds();
        PaintFrame(w.Index(), nullptr, true);
        // Cycles through buttons 1–5, pressed every third round, with alpha stepping from 0 to 240
        // by 30.
        PaintTitleButton(w.Index(), 1 + i % 5, nullptr, i % 3 == 0, 30 * (i % 9));
        PaintCaption(w.Index(), nullptr, std::to_wstring(i));
        PaintStatusCell(w.Index(), nullptr, 0);
    }
    EXPECT_LE(GdiObjectCount(), objects + 2);
}

TEST(FrameDC, LeavesOutVisibleOpaqueChildrenAndGivesAGivenDCItsClipBack) {
    SkinnedTestWindow w;
    const auto child = [&](DWORD exStyle, DWORD style, int x) {
        return CreateWindowExW(exStyle, L"STATIC", L"", WS_CHILD | style, x, 100, 40, 40, w.Handle(), nullptr,
                               nullptr, nullptr);
    };
    // A visible opaque child at x 50, a hidden one at 150 and a visible transparent one at 250,
    // each 40 × 40 at y 100. Only the first is clipped out of the frame DC.
    child(0, WS_VISIBLE, 50);
    child(0, 0, 150);
    child(WS_EX_TRANSPARENT, WS_VISIBLE, 250);
    w.ShowPainted();
    const auto expectClip = [](HDC dc) {
        EXPECT_FALSE(PtVisible(dc, 60, 110));
        EXPECT_TRUE(PtVisible(dc, 160, 110));
        EXPECT_TRUE(PtVisible(dc, 260, 110));
        // (10, 200) lies under no child.
        EXPECT_TRUE(PtVisible(dc, 10, 200));
    };
    {
        FrameDC own(w.Handle(), nullptr);
        expectClip(own.Get());
    }
    HDC given = GetDC(w.Handle());
    {
        FrameDC frame(w.Handle(), given);
        EXPECT_EQ(frame.Get(), given);
        expectClip(frame.Get());
    }
    // Once the FrameDC is gone, the given DC no longer leaves out the opaque child.
    EXPECT_TRUE(PtVisible(given, 60, 110));
    ReleaseDC(w.Handle(), given);
}

// What a title button should show at (column, row) of its picture: the title band as cached,
// then the layers of its state as gradients from its top to its bottom, then the glyph.
Colour ExpectedButtonPixel(Mixing mixing, const SkinWindowRecord& record, const TitleButton& button,
                           const BitmapObject& glyph, bool pressed, int alpha, int column, int row) {
    // Button pixel (column, row) sits at (X - 1 + column, buttonsTop + 1 + row) in both the back
    // buffer and the title cache.
    const int x = static_cast<int>(button.rect.X) - 1, y = record.buttonsTop + 1;
    // Each gradient runs from the button's top row at t = 0 toward its bottom at t = 1.
    const double t = double(row) / button.height;
    const auto layer = [&](std::uint32_t top, std::uint32_t bottom) { return MixBy(mixing, top, bottom, t); };
    Colour p = FromRef(GetPixel(record.titleCache.Dc(), x + column, y + row));
    const bool close = button.kind == kCloseButton;
    if (pressed) {
        // Pressed: the close button gets opaque red fading to faint white, and the other buttons a
        // dark shade fading to faint white.
        p = Over(p, close ? layer(0xFFFF0000, 0x1EFFFFFF) : layer(0x50000000, 0x05FFFFFF));
    } else {
        const auto a = static_cast<std::uint32_t>(alpha);
        const std::uint32_t hue = close ? 0xFF0000 : ColorRefToArgb(Skin().accentColour) & 0xFFFFFF;
        // Normal or hot: a dark shadow at alpha / 5, then the hue at alpha, both fading to
        // transparent white; alpha 240 gives a shadow at 48.
        p = Over(p, layer(a / 5 << 24, 0x00FFFFFF));
        p = Over(p, layer(a << 24 | hue, 0x00FFFFFF));
        // The highlight runs down the right edge of a box one pixel narrower than the button.
        if (column == button.width - 1 && row >= 1 && row < button.height * 8 / 10 - 1) {
            // The highlight's alpha is four fifths of alpha, 192 at 240. For a button 20 high it
            // covers rows 1 to 14 of the last column, since 20 * 8 / 10 - 1 = 15 is exclusive.
            p = Over(p, layer((a * 4 / 5) << 24 | 0xFFFFFF, 0x00FFFFFF));
        }
        // A faint white gloss at alpha 0x32, fading to transparent black, lies over every
        // unpressed button.
        p = Over(p, layer(0x32FFFFFF, 0x00000000));
    }
    // The glyph picture is laid last, over every state.
    return Over(p, glyph.GetPixel(column, row));
}

TEST_F(FramePainter, TitleButtonsNormalHotAndPressed) {
    SkinnedTestWindow w(MainWindowOptions(), kMinMaxStyle, k600By400);
    PaintFrame(w.Index(), nullptr, false);
    const SkinWindowRecord& record = w.Record();
    struct Case {
        int kind;
        bool pressed;
        int alpha;
    };
    for (const Case c : {Case{kHelpButton, false, 0}, Case{kHelpButton, false, 240}, Case{kMinimizeButton, false, 120},
                         Case{kCloseButton, false, 240}, Case{kMenuButton, true, 0}, Case{kCloseButton, true, 0}}) {
        const int number = w.Button(c.kind);
        const TitleButton& button = record.titleButtons[static_cast<size_t>(number - 1)];
        BitmapObject glyph;
        ASSERT_TRUE(glyph.LoadFromBytes(button.picture));
        PaintTitleButton(w.Index(), number, nullptr, c.pressed, c.alpha);
        // Clear of the figure, the rounded corners and the pressed picture's narrower stretch.
        const int right = c.pressed ? 3 : button.width - 1;
        // A pressed button is sampled only at column 3 on its right side, where its narrower
        // picture still covers.
        for (const POINT at : {POINT{2, 1}, POINT{2, 5}, POINT{3, 10}, POINT{2, 15}, POINT{right, 4}, POINT{right, 9}}) {
            const COLORREF actual = w.BackPixel({static_cast<LONG>(button.rect.X) - 1 + at.x, record.buttonsTop + 1 + at.y});
            const Colour straight =
                ExpectedButtonPixel(Mixing::kStraight, record, button, glyph, c.pressed, c.alpha, at.x, at.y);
            const Colour premultiplied =
                ExpectedButtonPixel(Mixing::kPremultiplied, record, button, glyph, c.pressed, c.alpha, at.x, at.y);
            // Uses the straight mix if the pixel matches it and the premultiplied one otherwise,
            // so the check fails only when neither matches.
            const Colour& expected = Near(actual, straight, 3) ? straight : premultiplied;
            EXPECT_TRUE(Near(actual, expected, 3)) << "kind " << c.kind << (c.pressed ? " pressed" : " alpha ")
                                                    << c.alpha << " at " << at.x << "," << at.y << ": "
                                                    << Describe(actual, expected);
        }
    }
}

// For a person to look at: the frame, and the same with the close button hot.
TEST_F(FramePainter, Screenshots) {
    SkinnedTestWindow w(MainWindowOptions(), kMinMaxStyle, k600By400);
    SetWindowTextW(w.Handle(), L"Lumbra 活动盒子 - 获取最新、最热门活动");
    w.ShowPainted();
    // Messages are pumped so the painted frame reaches the screen before it is captured.
    PumpMessages(100, w.Handle());
    EXPECT_FALSE(SaveScreenshot(w.Handle(), L"skin_frame").empty());
    PaintTitleButton(w.Index(), w.Button(kCloseButton), nullptr, false, 240);
    // Wine shows what a window DC got once the thread's messages run.
    PumpMessages(100, w.Handle());
    EXPECT_FALSE(SaveScreenshot(w.Handle(), L"skin_frame_close_hot").empty());
}

}  // namespace
}  // namespace lumbra::test
