// The main window's pictures decoded on a thread of their own come out as they do decoded on the
// spot, whatever bytes they were given, and are handed over once.
#include "app/embedded_bitmap.h"
#include "app/picture_decode.h"
#include "draw/bitmap_object.h"
#include "res/embedded_pictures.h"
#include "res/resource_ids.h"
#include "res/tile_pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace lumbra::test {
namespace {

// Reads the bitmap back as 32-bit pixels through the screen DC and appends its width, so two
// bitmaps with the same pixel count but a different shape still compare unequal; a null or
// unreadable handle gives an empty vector.
std::vector<std::uint32_t> BitmapPixels(HBITMAP bitmap) {
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap, sizeof info, &info)) return {};
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = info.bmWidth;
    // A negative height asks for top-down rows, so pixel (x, y) lands at index y * width + x.
    format.bmiHeader.biHeight = -info.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(info.bmWidth) * static_cast<size_t>(info.bmHeight));
    const HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    pixels.push_back(static_cast<std::uint32_t>(info.bmWidth));
    return pixels;
}

// Every pixel with the picture's width and resolution at the end; empty for an empty picture.
std::vector<std::uint32_t> PicturePixels(const ImageObject& picture) {
    auto* bitmap = reinterpret_cast<Gdiplus::GpBitmap*>(picture.GetNativeHandle());
    if (!bitmap) return {};
    const int width = picture.GetWidth(), height = picture.GetHeight();
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Gdiplus::ARGB argb = 0;
            // The call's status is not checked; because argb starts at 0, a failed read is
            // recorded as a 0 pixel.
            gdip::GdipBitmapGetPixel(bitmap, x, y, &argb);
            pixels.push_back(argb);
        }
    }
    pixels.push_back(static_cast<std::uint32_t>(width));
    // Resolutions are scaled by 100 and truncated, so 96.0 dpi becomes 9600 and a difference of a
    // hundredth of a dpi still shows.
    pixels.push_back(static_cast<std::uint32_t>(picture.GetHorizontalResolution() * 100));
    pixels.push_back(static_cast<std::uint32_t>(picture.GetVerticalResolution() * 100));
    return pixels;
}

std::vector<std::uint32_t> DecodedOnTheSpot(const ByteBuffer& bytes) {
    ImageObject picture;
    // Empty bytes are never loaded, so the picture stays empty; the test expects the empty input
    // to come back as a picture with no native handle.
    if (!bytes.empty()) picture.LoadFromBytes(bytes);
    return PicturePixels(picture);
}

TEST(PictureDecode, GivesWhatDecodingOnTheSpotGives) {
    // Four inputs: two real tile pictures, a PNG signature byte followed by junk, and an empty
    // buffer. Only indexes 0 and 3 are expected to decode.
    const std::vector<ByteBuffer> bytes = {TilePictureBytes(TilePicture::kHouse), ByteBuffer{0x89, 'P', 'N', 'G', 1, 2},
                                           ByteBuffer{}, TilePictureBytes(TilePicture::kCheckMark)};
    PictureDecode decode(IDR_BANNER_JPEG, bytes);
    const ScopedBitmap banner = decode.TakeBanner();
    const std::vector<ImageObject> pictures = decode.TakePictures();

    // As the drawing library makes it.
    const auto embedded = EmbeddedPicture(IDR_BANNER_JPEG);
    BitmapObject library;
    ASSERT_TRUE(library.LoadFromBytes(ByteBuffer(embedded.begin(), embedded.end())));
    const ScopedBitmap expectedBanner(library.GetHBITMAP(0xFFFFFFFF));
    ASSERT_TRUE(expectedBanner);
    EXPECT_EQ(BitmapPixels(banner.Get()), BitmapPixels(expectedBanner.Get()));
    // There is one picture per input, in input order, even for inputs that fail to decode.
    ASSERT_EQ(pictures.size(), bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        SCOPED_TRACE(i);
        const bool isPicture = i == 0 || i == 3;
        EXPECT_EQ(pictures[i].GetNativeHandle() != nullptr, isPicture);
        EXPECT_EQ(PicturePixels(pictures[i]), DecodedOnTheSpot(bytes[i]));
    }
    // A second take finds nothing left, since both the banner and the pictures were moved out by
    // the first calls.
    EXPECT_FALSE(decode.TakeBanner()) << "handed over once";
    EXPECT_TRUE(decode.TakePictures().empty()) << "handed over once";
}

TEST(PictureDecode, AMissingBannerLeavesThePicturesDecoded) {
    // The banner id here is one whose banner the test expects to be missing, while the tile
    // picture must still decode as it would on the spot.
    PictureDecode decode(0x7FF0, {TilePictureBytes(TilePicture::kStar)});
    EXPECT_FALSE(decode.TakeBanner());
    const std::vector<ImageObject> pictures = decode.TakePictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(PicturePixels(pictures[0]), DecodedOnTheSpot(TilePictureBytes(TilePicture::kStar)));
}

}  // namespace
}  // namespace lumbra::test
