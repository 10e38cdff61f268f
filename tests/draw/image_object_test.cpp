/*
 * Exercises the image wrappers through their public calls: text conversion between code page 936
 * and wide strings, encoding round trips, ownership of loaded bytes, failure handling, encoder
 * listing and parameter marshalling, animated GIF frames and property items, pixel access,
 * conversion to GDI bitmaps and rotation. Each test first loads or creates a picture, usually from
 * the shared helpers SolidPicture, TwoColourPicture or TwoFrameGif, and only then queries it.
 * LastStatus reports the status of the most recent library call, so it is read right after the
 * failing call it checks. Surface draws an image into a small target so its pixels can be read
 * back.
 */
#include "draw_test_support.h"

#include "draw/bitmap_object.h"
#include "draw/gdip.h"
#include "draw/image_encoders.h"
#include "draw/image_records.h"
#include "draw/text_to_wide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <vector>

namespace lumbra::test {
namespace {

// Status that LastStatus must report after a pixel read outside the bitmap; 2 is the GDI+
// InvalidParameter status.
constexpr int kInvalidParameter = 2;

// The size check comes first so std::equal never reads past the end of a shorter buffer; an empty
// prefix always matches.
bool StartsWith(const ByteBuffer& bytes, const ByteBuffer& prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// The fixed eight-byte PNG file signature, used to tell whether an encoder really wrote PNG.
const ByteBuffer kPngSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// GetTempPathA returns the folder with a trailing backslash, so the file name is appended
// directly.
std::string TempPath(const char* name) {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + name;
}

TEST(TextToWide, ConvertsCodePage936BothWays) {
    const std::string gbk = "\xBA\xD0\xD7\xD3 ok";  // 盒子 ok
    EXPECT_EQ(TextToWide(gbk), L"盒子 ok");
    EXPECT_EQ(WideToText(L"盒子 ok"), gbk);
    // Conversion stops at the first NUL: the five bytes "ab\0cd" give only L"ab".
    EXPECT_EQ(TextToWide(std::string("ab\0cd", 5)), L"ab");
    EXPECT_EQ(TextToWide(""), L"");
}

TEST(ImageObject, PngRoundTripKeepsSignatureAndPixels) {
    // The second colour has alpha 0x80, so reading it back at (7, 3) checks that PNG keeps partial
    // transparency; (0, 0) lies in the first colour's half and (7, 3) in the second's.
    const ByteBuffer png = TwoColourPicture(8, 4, 0xFF102030, 0x80C0D0E0, kPngFormat);
    ASSERT_TRUE(StartsWith(png, kPngSignature));

    BitmapObject loaded;
    ASSERT_TRUE(loaded.LoadFromBytes(png));
    EXPECT_EQ(loaded.GetWidth(), 8);
    EXPECT_EQ(loaded.GetHeight(), 4);
    EXPECT_EQ(loaded.GetRawFormat(), kPngFormat);

    const ByteBuffer again = loaded.SaveToBytes(std::string(kPngFormat));
    EXPECT_TRUE(StartsWith(again, kPngSignature));
    // Without a format the picture is written in its own.
    EXPECT_TRUE(StartsWith(loaded.SaveToBytes(), kPngSignature));

    BitmapObject reread;
    ASSERT_TRUE(reread.LoadFromBytes(again));
    EXPECT_EQ(Hex(reread.GetPixel(0, 0)), Hex(0xFF102030));
    EXPECT_EQ(Hex(reread.GetPixel(7, 3)), Hex(0x80C0D0E0));
}

TEST(ImageObject, JpegIsReencoded) {
    const ByteBuffer jpeg = SolidPicture(16, 16, 0xFF3366CC, kJpegFormat);
    ASSERT_GE(jpeg.size(), 4u);
    // 0xFF 0xD8 is the start-of-image marker every JPEG file begins with.
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);

    ImageObject image;
    ASSERT_TRUE(image.LoadFromBytes(jpeg));
    EXPECT_EQ(image.GetRawFormat(), kJpegFormat);
    const ByteBuffer again = image.SaveToBytes();
    ASSERT_GE(again.size(), 2u);
    EXPECT_EQ(again[0], 0xFF);
    EXPECT_EQ(again[1], 0xD8);

    BitmapObject reread;
    ASSERT_TRUE(reread.LoadFromBytes(again));
    // JPEG is lossy, so the pixel is compared within a tolerance of 12 rather than exactly.
    EXPECT_TRUE(Near(reread.GetPixel(8, 8), 0xFF3366CC, 12)) << Hex(reread.GetPixel(8, 8));
}

TEST(ImageObject, PictureStaysReadableAfterTheCallersBytesAreGone) {
    BitmapObject source;
    ImageObject image;
    {
        ByteBuffer png = SolidPicture(6, 6, 0xFF00FF00, kPngFormat);
        ASSERT_TRUE(image.LoadFromBytes(png));
        // Zeroing the caller's bytes before they leave scope means a picture that still read from
        // them could not draw green, so the green pixel shows that the loaded image holds its own
        // data.
        std::fill(png.begin(), png.end(), 0);
    }
    Surface surface(6, 6);
    EXPECT_TRUE(surface.graphics.DrawImage(image, 0, 0));
    EXPECT_EQ(Hex(surface.Pixel(3, 3)), Hex(0xFF00FF00));
}

TEST(ImageObject, CloneOutlivesTheOriginal) {
    ImageObject clone;
    {
        ImageObject image;
        ASSERT_TRUE(image.LoadFromBytes(SolidPicture(5, 3, 0xFFAA5500, kPngFormat)));
        // The clone must draw correctly after the original is destroyed at the end of this scope.
        ASSERT_TRUE(image.Clone(clone));
    }
    EXPECT_EQ(clone.GetWidth(), 5);
    Surface surface(5, 3);
    EXPECT_TRUE(surface.graphics.DrawImage(clone, 0, 0));
    EXPECT_EQ(Hex(surface.Pixel(2, 1)), Hex(0xFFAA5500));
}

TEST(ImageObject, FailedLoadsLeaveTheObjectEmpty) {
    const ByteBuffer garbage = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    ByteBuffer truncated = SolidPicture(4, 4, 0xFF000000, kPngFormat);
    // Twelve bytes keep the whole eight-byte PNG signature and a little more, so the input begins
    // like a PNG but holds no complete picture.
    truncated.resize(12);
    // Empty, non-picture and truncated input must each leave no native handle, zero size, a
    // nonzero status, an empty save and a Dispose that reports nothing released.
    for (const ByteBuffer& bytes : {ByteBuffer{}, garbage, truncated}) {
        ImageObject image;
        EXPECT_FALSE(image.LoadFromBytes(bytes));
        EXPECT_EQ(image.GetNativeHandle(), nullptr);
        EXPECT_EQ(image.GetWidth(), 0);
        EXPECT_NE(LastStatus(), 0);
        EXPECT_TRUE(image.SaveToBytes(std::string(kPngFormat)).empty());
        EXPECT_FALSE(image.Dispose());

        BitmapObject bitmap;
        EXPECT_FALSE(bitmap.LoadFromBytes(bytes));
        EXPECT_EQ(bitmap.GetHeight(), 0);
    }
    ImageObject missing;
    // A missing file fails the same way as bad bytes and leaves no handle; the wide-path variant
    // is checked as well.
    EXPECT_FALSE(missing.LoadFromFile(TempPath("lumbra-no-such-picture.png")));
    EXPECT_EQ(missing.GetNativeHandle(), nullptr);
    BitmapObject missingBitmap;
    EXPECT_FALSE(missingBitmap.LoadFromFileW(L"Z:\\no\\such\\picture.jpg"));
}

TEST(ImageObject, SavesToFilesAndRefusesUnknownFormats) {
    ImageObject image;
    ASSERT_TRUE(image.LoadFromBytes(SolidPicture(3, 2, 0xFF123456, kPngFormat)));
    const std::string path = TempPath("lumbra-draw-save.png");
    // Removing any earlier file lets the attribute check below show that the refused save created
    // nothing.
    std::remove(path.c_str());

    // A well-formed GUID that no encoder has: saving fails, and so does text that is not a GUID at
    // all.
    const std::string unknown = "{12345678-0000-0000-0000-000000000000}";
    EXPECT_FALSE(image.SaveToFile(path, unknown));
    EXPECT_NE(LastStatus(), 0);
    EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(image.SaveToBytes(unknown).empty());
    EXPECT_TRUE(image.SaveToBytes(std::string("not a guid")).empty());

    ASSERT_TRUE(image.SaveToFile(path, std::string(kBmpFormat)));
    BitmapObject reread;
    ASSERT_TRUE(reread.LoadFromFile(path));
    // BMP is lossless, so the pixel must come back exactly.
    EXPECT_EQ(reread.GetRawFormat(), kBmpFormat);
    EXPECT_EQ(Hex(reread.GetPixel(2, 1)), Hex(0xFF123456));
    // GDI+ keeps a file loaded this way open until the image is released, so the bitmap is
    // disposed before the file is removed.
    reread.Dispose();
    std::remove(path.c_str());
}

TEST(ImageObject, EncodersAreListedAndParametersPassed) {
    const std::vector<EncoderInfo> encoders = GetImageEncoders();
    ASSERT_FALSE(encoders.empty());
    bool png = false;
    // At least one listed encoder must pair the PNG format ID with the MIME type image/png.
    for (const EncoderInfo& encoder : encoders) png = png || (encoder.FormatID == kPngFormat && encoder.MimeType == "image/png");
    EXPECT_TRUE(png);
    EXPECT_FALSE(EncoderForFormat(kJpegFormat).empty());
    // An all-zero format matches no encoder and gives an empty string.
    EXPECT_TRUE(EncoderForFormat("{00000000-0000-0000-0000-000000000000}").empty());

    // JPEG quality as an encoder parameter.
    ImageObject image;
    ASSERT_TRUE(image.LoadFromBytes(TwoColourPicture(64, 64, 0xFF205080, 0xFFE0A040, kPngFormat)));
    // Builds a one-entry list holding a single 32-bit little-endian value; only the low byte is
    // filled, which is enough for 5.
    auto quality = [](std::uint32_t value) {
        EncoderParameterList list;
        EncoderParameterEntry entry;
        entry.Guid = "{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}";  // EncoderQuality
        entry.NumberOfValues = 1;
        entry.Type = 4;  // long
        entry.Values = {static_cast<std::uint8_t>(value), 0, 0, 0};
        list.Parameter.push_back(entry);
        return list;
    };
    // Wine's encoder takes the block but ignores the quality, so only the save is checked.
    const ByteBuffer low = image.SaveToBytes(std::string(kJpegFormat), quality(5));
    ASSERT_GE(low.size(), 2u);
    EXPECT_EQ(low[0], 0xFF);
    EXPECT_EQ(low[1], 0xD8);
    EncoderParameterList empty;
    // An empty parameter list still gives a JPEG.
    EXPECT_FALSE(image.SaveToBytes(std::string(kJpegFormat), empty).empty());
}

TEST(ImageObject, EncoderParameterEntriesHoldExactlyTheirValues) {
    // Laid out as the library hands a list back: the entries, then every entry's values one
    // after the other in the same block.
    const std::vector<EncoderParameterEntry> entries = {
        {"{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}", 1, 6, {0, 0, 0, 0, 100, 0, 0, 0}},  // quality: long range 0–100
        {"{EDB33BCE-0266-4A77-B904-27216099E717}", 3, 3, {16, 0, 11, 0, 10, 0}},     // luminance table: shorts
        {"{66087055-AD66-4C7C-9A18-38A2310B8337}", 2, 4, {24, 0, 0, 0, 32, 0, 0, 0}},  // colour depths: longs
    };
    // The entry array starts at this offset inside the native header, after Count and any padding.
    const std::size_t first = offsetof(Gdiplus::EncoderParameters, Parameter);
    // The values are placed right after the three fixed-size entries, in the same block.
    const std::size_t valuesAt = first + entries.size() * sizeof(Gdiplus::EncoderParameter);
    // 8 + 6 + 8 are the byte counts of the three entries' values: one long range (two longs),
    // three shorts and two longs.
    std::vector<std::uint8_t> block(valuesAt + 8 + 6 + 8);
    auto* list = reinterpret_cast<Gdiplus::EncoderParameters*>(block.data());
    list->Count = static_cast<UINT>(entries.size());
    auto* parameters = reinterpret_cast<Gdiplus::EncoderParameter*>(block.data() + first);
    std::uint8_t* values = block.data() + valuesAt;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        parameters[i].Guid = TextToGuid(entries[i].Guid);
        parameters[i].NumberOfValues = static_cast<ULONG>(entries[i].NumberOfValues);
        parameters[i].Type = static_cast<ULONG>(entries[i].Type);
        // Each Value points at the running position; std::copy returns the end of what it wrote,
        // so the pointer moves on by exactly that entry's byte count.
        parameters[i].Value = values;
        values = std::copy(entries[i].Values.begin(), entries[i].Values.end(), values);
    }

    // The checks below pass only if each entry is read with exactly its own bytes, 8, 6 and 8
    // here; a wrong size would take a neighbour's bytes or stop short.
    const EncoderParameterList read = ReadEncoderParameters(*list);
    ASSERT_EQ(read.Parameter.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(read.Parameter[i].Guid, entries[i].Guid) << i;
        EXPECT_EQ(read.Parameter[i].NumberOfValues, entries[i].NumberOfValues) << i;
        EXPECT_EQ(read.Parameter[i].Type, entries[i].Type) << i;
        EXPECT_EQ(read.Parameter[i].Values, entries[i].Values) << i;
    }

    // Going out, an entry never claims more values than its bytes hold.
    EncoderParameterList overclaimed;
    // Three long values are claimed but only five bytes are given, room for one whole four-byte
    // long, so the outgoing block counts 1.
    overclaimed.Parameter.push_back({"{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}", 3, 4, {50, 0, 0, 0, 60}});
    EXPECT_EQ(EncoderParameterBlock(overclaimed).Get()->Parameter[0].NumberOfValues, 1u);
}

TEST(ImageObject, AnimatedGifFramesAndDelays) {
    ImageObject gif;
    ASSERT_TRUE(gif.LoadFromBytes(TwoFrameGif()));
    EXPECT_EQ(gif.GetRawFormat(), kGifFormat);
    EXPECT_EQ(gif.GetFrameCount(kFrameDimensionTime), 2);
    std::vector<std::string> dimensions;
    ASSERT_TRUE(gif.GetFrameDimensionsList(dimensions));
    ASSERT_EQ(dimensions.size(), 1u);
    EXPECT_EQ(dimensions[0], kFrameDimensionTime);

    std::vector<int> delays;
    ASSERT_TRUE(gif.GetFrameDelays(delays));
    EXPECT_EQ(delays, (std::vector<int>{10, 20}));

    Surface surface(1, 1);
    // Selecting frame 1 and drawing it shows the second frame's colour, blue.
    ASSERT_TRUE(gif.SelectActiveFrame(kFrameDimensionTime, 1));
    surface.graphics.DrawImage(gif, 0, 0);
    EXPECT_EQ(Hex(surface.Pixel(0, 0)), Hex(0xFF0000FF));

    ImageObject still;
    ASSERT_TRUE(still.LoadFromBytes(SolidPicture(2, 2, 0xFF000000, kPngFormat)));
    std::vector<int> untouched = {7};
    // A picture without frame delays makes the call fail and leaves the vector as it was.
    EXPECT_FALSE(still.GetFrameDelays(untouched));
    EXPECT_EQ(untouched, std::vector<int>{7});
}

TEST(ImageObject, PropertyItemsAreRead) {
    ImageObject gif;
    ASSERT_TRUE(gif.LoadFromBytes(TwoFrameGif()));
    std::vector<int> ids;
    const int count = gif.GetPropertyIdList(ids);
    EXPECT_EQ(count, static_cast<int>(ids.size()));
    // The id under which the GIF's frame delays are found, as the value read below shows.
    EXPECT_NE(std::find(ids.begin(), ids.end(), 0x5100), ids.end());

    PropertyItemRecord delays;
    ASSERT_TRUE(gif.GetPropertyItem(0x5100, delays));
    EXPECT_EQ(delays.Id, 0x5100);
    EXPECT_EQ(delays.Type, 4);  // long
    EXPECT_EQ(delays.Length, 8);
    // Length 8 is two four-byte little-endian longs, the delays 10 and 20.
    EXPECT_EQ(delays.Value, (ByteBuffer{10, 0, 0, 0, 20, 0, 0, 0}));

    PropertyItemRecord missing;
    // An id the picture lacks gives false and a nonzero status.
    EXPECT_FALSE(gif.GetPropertyItem(0x010E, missing));
    EXPECT_NE(LastStatus(), 0);
    ImageObject empty;
    EXPECT_EQ(empty.GetPropertyIdList(ids), 0);
}

TEST(BitmapObject, CreatedBitmapStartsTransparent) {
    BitmapObject bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(3, 2));
    EXPECT_EQ(bitmap.GetPixelFormat(), BitmapObject::kPixelFormat32bppARGB);
    // A new 32bpp ARGB bitmap reads as 0, fully transparent, and the successful read sets the
    // status back to 0.
    EXPECT_EQ(bitmap.GetPixel(0, 0), 0u);
    EXPECT_EQ(LastStatus(), 0);
    ASSERT_TRUE(bitmap.SetPixel(2, 1, 0xFF010203));
    EXPECT_EQ(Hex(bitmap.GetPixel(2, 1)), Hex(0xFF010203));
}

TEST(BitmapObject, PixelOutsideTheBitmapIsZeroWithInvalidParameter) {
    BitmapObject bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(4, 4));
    bitmap.SetPixel(3, 3, 0xFFFFFFFF);
    // Coordinates equal to the width or height, negative ones and ones far outside all read 0 with
    // kInvalidParameter, though the corner pixel (3, 3) was set to white.
    for (const auto& [x, y] : {std::pair{4, 0}, {0, 4}, {-1, 0}, {0, -1}, {1000, 1000}}) {
        EXPECT_EQ(bitmap.GetPixel(x, y), 0u) << x << "," << y;
        EXPECT_EQ(LastStatus(), kInvalidParameter);
    }
    BitmapObject empty;
    EXPECT_EQ(empty.GetPixel(0, 0), 0u);
    EXPECT_EQ(LastStatus(), kInvalidParameter);
}

TEST(BitmapObject, JpegBecomesAGdiBitmap) {
    BitmapObject banner;
    ASSERT_TRUE(banner.LoadFromBytes(SolidPicture(59, 10, 0xFF008080, kJpegFormat)));
    HBITMAP gdiBitmap = banner.GetHBITMAP(0xFFFFFFFF);
    ASSERT_NE(gdiBitmap, nullptr);
    BITMAP info{};
    // GetObjectW returns the number of bytes it filled in, which must be the whole BITMAP.
    ASSERT_EQ(GetObjectW(gdiBitmap, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 59);
    EXPECT_EQ(info.bmHeight, 10);
    HDC dc = CreateCompatibleDC(nullptr);
    // The bitmap is selected into a memory DC to read a pixel, then the previous object is
    // restored and the DC deleted before the bitmap itself, since a bitmap still selected into a
    // DC should not be deleted.
    HGDIOBJ previous = SelectObject(dc, gdiBitmap);
    const COLORREF pixel = GetPixel(dc, 30, 5);
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(gdiBitmap);
    // GDI's GetPixel returns a COLORREF, so the expected colour is written with RGB rather than as
    // ARGB.
    EXPECT_TRUE(Near(pixel, RGB(0, 0x80, 0x80), 12)) << Hex(pixel);

    BitmapObject empty;
    EXPECT_EQ(empty.GetHBITMAP(0), nullptr);
}

TEST(BitmapObject, RotatedSizeAndRotation) {
    float width = 0, height = 0;
    // The size is measured between outer pixel centres: 5×3 becomes 4×2 and, turned by 90 degrees,
    // 2 wide and 4 high.
    BitmapObject::GetRotatedSize(5, 3, 90, width, height);
    EXPECT_NEAR(width, 2, 1e-4);
    EXPECT_NEAR(height, 4, 1e-4);
    BitmapObject::GetRotatedSize(11, 11, 45, width, height);
    // An 11×11 square spans 10×10 between centres; at 45 degrees each side becomes 10·√2 ≈ 14.142.
    EXPECT_NEAR(width, 10 * 1.41421356, 1e-3);
    EXPECT_NEAR(height, width, 1e-4);

    // A 40×20 picture, left half red, turned a quarter clockwise: the red half ends up on
    // top, and the bitmap is as large as the distances between the turned pixel centres.
    BitmapObject source;
    ASSERT_TRUE(source.LoadFromBytes(TwoColourPicture(40, 20, 0xFFFF0000, 0xFF0000FF, kPngFormat)));
    BitmapObject turned;
    ASSERT_TRUE(source.RotateToBitmap(90, turned, 0xFF00FF00, 5));
    // 40×20 turned a quarter gives (20 − 1) × (40 − 1) = 19×39.
    ASSERT_EQ(turned.GetWidth(), 19);
    ASSERT_EQ(turned.GetHeight(), 39);
    EXPECT_EQ(turned.GetHorizontalResolution(), source.GetHorizontalResolution());
    EXPECT_EQ(Hex(turned.GetPixel(9, 5)), Hex(0xFFFF0000));
    EXPECT_EQ(Hex(turned.GetPixel(9, 33)), Hex(0xFF0000FF));

    // A given size larger than the picture leaves the background around it.
    BitmapObject framed;
    // At angle 0 in a 60×40 frame the checked pixels fit the picture sitting in the middle, with
    // 10 spare columns and rows on each side: (2, 2) is background, (15, 20) red and (45, 20)
    // blue.
    ASSERT_TRUE(source.RotateToBitmap(0, framed, 0xFF00FF00, 5, SizeF(60, 40)));
    EXPECT_EQ(Hex(framed.GetPixel(2, 2)), Hex(0xFF00FF00));
    EXPECT_EQ(Hex(framed.GetPixel(15, 20)), Hex(0xFFFF0000));
    EXPECT_EQ(Hex(framed.GetPixel(45, 20)), Hex(0xFF0000FF));

    BitmapObject empty, target;
    EXPECT_FALSE(empty.RotateToBitmap(30, target));
    // Rotating an empty source fails and leaves the target without a handle.
    EXPECT_EQ(target.GetNativeHandle(), nullptr);
}

}  // namespace
}  // namespace lumbra::test
