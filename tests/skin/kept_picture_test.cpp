// Pictures kept across threads: one thread's decoding holds up no other thread's kept picture.
#include "draw/bitmap_object.h"
#include "draw/graphics_object.h"
#include "draw/image_records.h"
#include "draw/solid_brush_object.h"
#include "skin/kept_picture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace lumbra::test {
namespace {

ByteBuffer PngOf(int width, int height, std::uint32_t argb) {
    BitmapObject bitmap;
    GraphicsObject graphics;
    SolidBrushObject brush;
    if (!bitmap.CreateBitmap(width, height) || !graphics.CreateFromImage(bitmap) || !brush.Create(argb)) return {};
    graphics.FillRectangleI(brush, 0, 0, width, height);
    graphics.Dispose();
    return bitmap.SaveToBytes(std::string(kPngFormat));
}

TEST(KeptPicture, AKeptPictureIsHandedOutWhileAnotherIsBeingDecoded) {
    const ByteBuffer small = PngOf(8, 8, 0xFF336699);
    const ByteBuffer big = PngOf(2400, 2400, 0xFF996633);  // a decoding of a good many milliseconds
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
