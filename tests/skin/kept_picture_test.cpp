// Pictures kept across threads: one thread's decoding holds up no other thread's kept picture.
// Pictures decoded by the platform's decoders directly come out as the drawing library decodes them.
#include "draw/bitmap_object.h"
#include "draw/graphics_object.h"
#include "draw/image_records.h"
#include "draw/solid_brush_object.h"
#include "res/embedded_pictures.h"
#include "res/resource_ids.h"
#include "skin/kept_picture.h"
#include "skin/direct_decode.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

namespace lumbra::test {
namespace {

constexpr int kPixelFormat24bppRGB = 0x21808;

ByteBuffer PngOf(int width, int height, std::uint32_t argb, int pixelFormat = BitmapObject::kPixelFormat32bppARGB) {
    BitmapObject bitmap;
    GraphicsObject graphics;
    SolidBrushObject brush;
    if (!bitmap.CreateBitmap(width, height, pixelFormat) || !graphics.CreateFromImage(bitmap) ||
        !brush.Create(argb)) {
        return {};
    }
    graphics.FillRectangleI(brush, 0, 0, width, height);
    graphics.Dispose();
    return bitmap.SaveToBytes(std::string(kPngFormat));
}

ByteBuffer Embedded(int id) {
    const auto bytes = EmbeddedPicture(id);
    return ByteBuffer(bytes.begin(), bytes.end());
}

// The picture as the drawing library decodes it, in the kept form.
KeptPixels LibraryPixels(const ByteBuffer& bytes) {
    BitmapObject picture;
    KeptPixels pixels;
    Gdiplus::BitmapData data{};
    if (!picture.LoadFromBytes(bytes)) return pixels;
    pixels.width = picture.GetWidth();
    pixels.height = picture.GetHeight();
    pixels.dpiX = picture.GetHorizontalResolution();
    pixels.dpiY = picture.GetVerticalResolution();
    if (!picture.LockBits(Rect{0, 0, pixels.width, pixels.height}, 1, BitmapObject::kPixelFormat32bppARGB, data)) {
        return pixels;
    }
    for (int y = 0; y < pixels.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(data.Scan0) +
                                                                 static_cast<ptrdiff_t>(y) * data.Stride);
        pixels.argb.insert(pixels.argb.end(), row, row + pixels.width);
    }
    picture.UnlockBits(data);
    return pixels;
}

// bytes with a chunk of type and four bytes of data put in after the header chunk.
ByteBuffer WithChunkAfterHeader(ByteBuffer bytes, const char* type) {
    constexpr size_t kAfterHeader = 8 + 12 + 13;
    const std::uint8_t chunk[16] = {0, 0, 0, 4, std::uint8_t(type[0]), std::uint8_t(type[1]), std::uint8_t(type[2]),
                                    std::uint8_t(type[3]), 0, 1, 0x86, 0xA0, 0, 0, 0, 0};
    bytes.insert(bytes.begin() + kAfterHeader, std::begin(chunk), std::end(chunk));
    return bytes;
}

TEST(DirectDecode, ComesOutAsTheLibraryDecodesIt) {
    for (const int id : {IDR_GLYPH_HELP_PNG, IDR_GLYPH_CLOSE_PNG, IDR_CHECK_MARK_PNG, IDR_ARROW_UP_PNG,
                         IDR_TILE_HOUSE_PNG, IDR_TILE_LOUDSPEAKER_PNG, IDR_THEME_TEXTURE_JPEG, IDR_BANNER_JPEG,
                         IDR_HELP_BANNER_JPEG}) {
        SCOPED_TRACE(id);
        const ByteBuffer bytes = Embedded(id);
        const auto plain = DecodeDirectly(bytes);
        ASSERT_TRUE(plain);
        const KeptPixels library = LibraryPixels(bytes);
        EXPECT_EQ(plain->width, library.width);
        EXPECT_EQ(plain->height, library.height);
        EXPECT_EQ(plain->dpiX, library.dpiX);
        EXPECT_EQ(plain->dpiY, library.dpiY);
        EXPECT_TRUE(plain->argb == library.argb);
    }
}

// What the platform's decoder would read otherwise than the library, or not at all, is left to the
// library; kept pictures of them are still ready.
TEST(DirectDecode, LeavesEveryOtherPictureToTheLibrary) {
    const ByteBuffer png = Embedded(IDR_TILE_STAR_PNG);
    struct Case {
        const char* name;
        ByteBuffer bytes;
        bool picture;
    };
    const Case cases[] = {{"gamma chunk", WithChunkAfterHeader(png, "gAMA"), true},
                          {"colour-space chunk", WithChunkAfterHeader(png, "sRGB"), true},
                          {"RGB without alpha", PngOf(6, 5, 0xFF102030, kPixelFormat24bppRGB), true},
                          {"GIF", Embedded(IDR_TAB_ANIMATION_GIF), true},
                          {"cut after its header", ByteBuffer(png.begin(), png.begin() + 40), false},
                          {"no picture", ByteBuffer(png.begin() + 8, png.end()), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(DecodeDirectly(c.bytes));
        EXPECT_EQ(KeptPicture(c.bytes).Ready(), c.picture);
    }
}

TEST(KeptPicture, AKeptPictureIsHandedOutWhileAnotherIsBeingDecoded) {
    const ByteBuffer small = PngOf(8, 8, 0xFF336699);
    // Without alpha, so decoded by the drawing library: a good many milliseconds.
    const ByteBuffer big = PngOf(2400, 2400, 0xFF996633, kPixelFormat24bppRGB);
    ASSERT_FALSE(small.empty());
    ASSERT_FALSE(big.empty());
    ASSERT_TRUE(KeptPicture(small).Ready());

    std::atomic<bool> bigDecoded{false};
    std::thread decoder([&] {
        const KeptPicture picture(big);
        EXPECT_EQ(picture.Width(), 2400);
        bigDecoded = true;
    });
    Sleep(20);  // the other thread is well into its decoding
    {
        const KeptPicture again(small);
        EXPECT_TRUE(again.Ready());
        EXPECT_EQ(again.Width(), 8);
        EXPECT_FALSE(bigDecoded) << "the kept picture waited for another picture's decoding";
    }
    decoder.join();
    EXPECT_TRUE(bigDecoded);
}

TEST(KeptPicture, BytesThatAreNoPictureAreNeverReadyAndSpoilNothing) {
    const ByteBuffer noPicture{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    EXPECT_FALSE(KeptPicture(noPicture).Ready());
    EXPECT_FALSE(KeptPicture(noPicture).Ready());
    const ByteBuffer picture = PngOf(4, 4, 0xFF000000);
    EXPECT_TRUE(KeptPicture(picture).Ready());
    EXPECT_TRUE(KeptPicture(picture).Ready());
}

}  // namespace
}  // namespace lumbra::test
