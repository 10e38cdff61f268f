#include "res/embedded_pictures.h"
#include "res/resource_ids.h"
#include "res/tile_pictures.h"
#include "screenshot.h"

#include <windows.h>
#include <gdiplus.h>
#include <shlwapi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace lumbra {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

class GdiplusScope {
public:
    GdiplusScope() {
        GdiplusStartupInput input;
        GdiplusStartup(&token_, &input, nullptr);
    }
    ~GdiplusScope() { GdiplusShutdown(token_); }

private:
    ULONG_PTR token_ = 0;
};

struct BitmapDeleter {
    void operator()(GpBitmap* bitmap) const { GdipDisposeImage(bitmap); }
};
using BitmapPtr = std::unique_ptr<GpBitmap, BitmapDeleter>;

BitmapPtr Decode(std::span<const std::uint8_t> bytes) {
    IStream* stream = SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
    if (!stream) return nullptr;
    GpBitmap* bitmap = nullptr;
    const GpStatus status = GdipCreateBitmapFromStream(stream, &bitmap);
    stream->Release();
    return BitmapPtr(status == Ok ? bitmap : nullptr);
}

SIZE SizeOf(GpBitmap* bitmap) {
    UINT width = 0, height = 0;
    GdipGetImageWidth(bitmap, &width);
    GdipGetImageHeight(bitmap, &height);
    return {static_cast<LONG>(width), static_cast<LONG>(height)};
}

struct PictureCase {
    int id;
    LONG width, height;
};

class EmbeddedPictures : public ::testing::TestWithParam<PictureCase> {
protected:
    GdiplusScope gdiplus_;
};

TEST_P(EmbeddedPictures, AreJpegsOfTheirDesignSize) {
    const auto bytes = EmbeddedPicture(GetParam().id);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    BitmapPtr bitmap = Decode(bytes);
    ASSERT_TRUE(bitmap);
    const SIZE size = SizeOf(bitmap.get());
    EXPECT_EQ(size.cx, GetParam().width);
    EXPECT_EQ(size.cy, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Res, EmbeddedPictures,
                         ::testing::Values(PictureCase{IDR_BANNER_JPEG, 597, 102},
                                           PictureCase{IDR_HELP_BANNER_JPEG, 206, 63},
                                           PictureCase{IDR_THEME_TEXTURE_JPEG, 50, 36}));

class TitleGlyphs : public ::testing::TestWithParam<PictureCase> {
protected:
    GdiplusScope gdiplus_;
};

ARGB PixelOf(GpBitmap* bitmap, int x, int y) {
    ARGB argb = 0;
    GdipBitmapGetPixel(bitmap, x, y, &argb);
    return argb;
}

// A white figure with a dark shadow on a white field that lets the frame show through: alpha
// 80 on the top row, then from 29 down to 1.
TEST_P(TitleGlyphs, AreTranslucentPngsWithAWhiteFigureAndItsShadow) {
    const auto bytes = EmbeddedPicture(GetParam().id);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes[0], 0x89);
    EXPECT_EQ(bytes[1], 'P');
    BitmapPtr bitmap = Decode(bytes);
    ASSERT_TRUE(bitmap);
    const SIZE size = SizeOf(bitmap.get());
    ASSERT_EQ(size.cx, GetParam().width);
    ASSERT_EQ(size.cy, GetParam().height);
    EXPECT_EQ(PixelOf(bitmap.get(), 0, 0), 0x50FFFFFFu);
    EXPECT_EQ(PixelOf(bitmap.get(), 0, 1), 0x1DFFFFFFu);
    EXPECT_EQ(PixelOf(bitmap.get(), 0, 17), 0x01FFFFFFu);
    int figure = 0, shadow = 0;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const ARGB p = PixelOf(bitmap.get(), x, y);
            if (p == 0xFFFFFFFF) ++figure;
            if (p >> 24 >= 0x80 && (p & 0xFF) < 0x60) ++shadow;
        }
    }
    EXPECT_GE(figure, 8);
    EXPECT_GE(shadow, 8);
}

INSTANTIATE_TEST_SUITE_P(Res, TitleGlyphs,
                         ::testing::Values(PictureCase{IDR_GLYPH_HELP_PNG, 26, 18}, PictureCase{IDR_GLYPH_MENU_PNG, 26, 18},
                                           PictureCase{IDR_GLYPH_MINIMIZE_PNG, 26, 18},
                                           PictureCase{IDR_GLYPH_MAXIMIZE_PNG, 26, 18},
                                           PictureCase{IDR_GLYPH_RESTORE_PNG, 26, 18},
                                           PictureCase{IDR_GLYPH_CLOSE_PNG, 38, 18}));

struct TileCase {
    TilePicture tile;
    int dominant;  // 0 red, 1 green, 2 blue, -1 grey: the strongest channel of the square's ground
};

class Tiles : public ::testing::TestWithParam<TileCase> {
protected:
    GdiplusScope gdiplus_;
};

int Channel(ARGB argb, int channel) { return static_cast<int>(argb >> (16 - 8 * channel)) & 0xFF; }

// A white figure in the middle of a coloured rounded square whose corners stay transparent.
TEST_P(Tiles, AreWhiteFiguresOnARoundedSquareOfTheirColour) {
    const ByteBuffer bytes = TilePictureBytes(GetParam().tile);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    BitmapPtr bitmap = Decode(bytes);
    ASSERT_TRUE(bitmap);
    const SIZE size = SizeOf(bitmap.get());
    ASSERT_EQ(size.cx, 118);
    ASSERT_EQ(size.cy, 120);
    EXPECT_EQ(PixelOf(bitmap.get(), 0, 0) >> 24, 0u);
    EXPECT_EQ(PixelOf(bitmap.get(), 117, 119) >> 24, 0u);
    int white = 0;
    for (int y = 40; y < 80; ++y) {
        for (int x = 40; x < 78; ++x) white += PixelOf(bitmap.get(), x, y) == 0xFFFFFFFF;
    }
    EXPECT_GE(white, 200);
    const ARGB ground = PixelOf(bitmap.get(), 12, 100);
    EXPECT_EQ(ground >> 24, 0xFFu);
    const int r = Channel(ground, 0), g = Channel(ground, 1), b = Channel(ground, 2);
    const int spread = std::max({r, g, b}) - std::min({r, g, b});
    if (GetParam().dominant < 0) {
        EXPECT_LT(spread, 40) << std::hex << ground;
    } else {
        const int strongest = Channel(ground, GetParam().dominant);
        EXPECT_EQ(strongest, std::max({r, g, b})) << std::hex << ground;
        EXPECT_GE(spread, 60) << std::hex << ground;
    }
}

// Gold: more red than green; teal: green and blue together.
INSTANTIATE_TEST_SUITE_P(Res, Tiles,
                         ::testing::Values(TileCase{TilePicture::kHouse, 0}, TileCase{TilePicture::kStar, 0},
                                           TileCase{TilePicture::kDrop, 2}, TileCase{TilePicture::kCheckMark, 1},
                                           TileCase{TilePicture::kLoudspeaker, -1},
                                           TileCase{TilePicture::kClipboard, 1}));

TEST(EmbeddedPicture, UnknownNumberGivesEmptySpan) {
    EXPECT_TRUE(EmbeddedPicture(4242).empty());
}

// The gallery's tab-skin animation: eight frames, the last one resting longer than the others.
TEST(TabAnimation, IsAGifOfEightFramesWithDelaysOfTheirOwn) {
    GdiplusScope gdiplus;
    const auto bytes = EmbeddedPicture(IDR_TAB_ANIMATION_GIF);
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
    BitmapPtr bitmap = Decode(bytes);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(SizeOf(bitmap.get()).cx, 32);
    EXPECT_EQ(SizeOf(bitmap.get()).cy, 32);
    const GUID time{0x6AEDBD6D, 0x3FB5, 0x418A, {0x83, 0xA6, 0x7F, 0x45, 0x22, 0x9D, 0xC8, 0x72}};
    UINT frames = 0;
    ASSERT_EQ(GdipImageGetFrameCount(bitmap.get(), &time, &frames), Ok);
    EXPECT_EQ(frames, 8u);
    UINT size = 0;
    ASSERT_EQ(GdipGetPropertyItemSize(bitmap.get(), PropertyTagFrameDelay, &size), Ok);
    std::vector<std::uint8_t> buffer(size);
    auto* item = reinterpret_cast<PropertyItem*>(buffer.data());
    ASSERT_EQ(GdipGetPropertyItem(bitmap.get(), PropertyTagFrameDelay, size, item), Ok);
    const auto* delays = static_cast<const std::int32_t*>(item->value);
    ASSERT_EQ(item->length, 8u * sizeof(std::int32_t));
    EXPECT_EQ(std::vector<std::int32_t>(delays, delays + 8), (std::vector<std::int32_t>{8, 8, 8, 8, 8, 8, 8, 40}));
}

TEST(ProgramIcon, IsTheNamedGroupAndNotNumber129) {
    HINSTANCE self = GetModuleHandleW(nullptr);
    for (int size : {16, 32, 48}) {
        HANDLE icon = LoadImageW(self, L"DEFAULT_ICON", IMAGE_ICON, size, size, 0);
        EXPECT_TRUE(icon) << size;
        if (icon) DestroyIcon(static_cast<HICON>(icon));
    }
    EXPECT_FALSE(LoadImageW(self, MAKEINTRESOURCEW(129), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    EXPECT_TRUE(FindResourceW(self, MAKEINTRESOURCEW(1), RT_MANIFEST));
}

// A window showing every picture at its own size, so a person can look at them.
struct Gallery {
    BitmapPtr banner = Decode(EmbeddedPicture(IDR_BANNER_JPEG));
    BitmapPtr help = Decode(EmbeddedPicture(IDR_HELP_BANNER_JPEG));
    HICON icon48 = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"DEFAULT_ICON", IMAGE_ICON, 48, 48, 0));
    HICON icon16 = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"DEFAULT_ICON", IMAGE_ICON, 16, 16, 0));
    ~Gallery() {
        DestroyIcon(icon48);
        DestroyIcon(icon16);
    }

    void Paint(HDC dc) const {
        GpGraphics* graphics = nullptr;
        if (GdipCreateFromHDC(dc, &graphics) != Ok) return;
        GdipDrawImageRectI(graphics, banner.get(), 0, 0, 597, 102);
        GdipDrawImageRectI(graphics, help.get(), 0, 110, 206, 63);
        GdipDeleteGraphics(graphics);
        DrawIconEx(dc, 220, 115, icon48, 48, 48, 0, nullptr, DI_NORMAL);
        DrawIconEx(dc, 280, 131, icon16, 16, 16, 0, nullptr, DI_NORMAL);
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            reinterpret_cast<const Gallery*>(GetWindowLongPtrW(window, GWLP_USERDATA))->Paint(dc);
            EndPaint(window, &paint);
            return 0;
        }
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
};

TEST(Pictures, ShowInAWindow) {
    GdiplusScope gdiplus;
    Gallery gallery;
    ASSERT_TRUE(gallery.banner && gallery.help && gallery.icon48 && gallery.icon16);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = Gallery::Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    windowClass.hIcon = gallery.icon48;
    windowClass.hIconSm = gallery.icon16;
    windowClass.lpszClassName = L"LumbraPictureGallery";
    ASSERT_TRUE(RegisterClassExW(&windowClass));

    RECT frame{0, 0, 597, 180};
    AdjustWindowRect(&frame, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, FALSE);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Lumbra", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                                  40, 40, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
    ASSERT_TRUE(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&gallery));
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    GdiFlush();

    // The banner's teal ground shows at its bottom-left corner.
    HDC dc = GetDC(window);
    const COLORREF ground = GetPixel(dc, 4, 96);
    ReleaseDC(window, dc);
    EXPECT_GT(GetGValue(ground), GetRValue(ground) + 40);
    EXPECT_GT(GetBValue(ground), GetRValue(ground) + 40);

    EXPECT_FALSE(test::SaveScreenshot(window, L"res_pictures").empty());
    DestroyWindow(window);
    UnregisterClassW(windowClass.lpszClassName, windowClass.hInstance);
}

}  // namespace
}  // namespace lumbra
