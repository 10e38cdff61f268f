// Pixels keyed onto a picture on its pixels give what the system's keyed blit gives, wherever they land.
#include "controls/common/key_copy.h"
#include "draw/gdi_handles.h"
#include "skin/buffer_surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace lumbra::test {
namespace {

// A memory DC holding a top-down 32-bit DIB section of width × height filled by fill(x, y).
class Picture {
public:
    template <typename Fill>
    Picture(int width, int height, Fill fill) : dc_(CreateCompatibleDC(nullptr)), width_(width) {
        void* bits = nullptr;
        bitmap_ = CreateTopDownDib(width, height, &bits);
        old_ = SelectObject(dc_, bitmap_);
        pixels_ = static_cast<std::uint32_t*>(bits);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) pixels_[y * width + x] = fill(x, y);
        }
    }
    ~Picture() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    HDC Dc() const { return dc_; }
    std::uint32_t Rgb(int x, int y) const {
        GdiFlush();
        return pixels_[y * width_ + x] & 0xFFFFFF;
    }

private:
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    std::uint32_t* pixels_ = nullptr;
    int width_;
};

constexpr COLORREF kKey = RGB(0x12, 0x34, 0x56);
constexpr std::uint32_t kKeyPixel = 0x123456;

// Key pixels, colours one step from the key in each channel, the key's channels swapped, and
// other colours, one with its alpha byte set, over an odd width.
std::uint32_t ItemPixel(int x, int y) {
    const std::uint32_t pattern[] = {kKeyPixel, 0x123457, 0x123556, 0x133456, 0x563412,
                                     0x000000,  0xFFFFFF, kKeyPixel, 0x80FF00FF};
    return pattern[(x + 3 * y) % 9];
}
std::uint32_t GroundPixel(int x, int y) { return static_cast<std::uint32_t>(0xFF000000u | (x * 7) << 16 | (y * 5) << 8 | 0x40); }

TEST(CopyAllButKey, GivesTheSystemsKeyedBlit) {
    constexpr int kWidth = 37, kHeight = 11;
    const Picture items(kWidth, kHeight, ItemPixel);
    const Picture ours(kWidth, kHeight, GroundPixel);
    const Picture system(kWidth, kHeight, GroundPixel);
    ASSERT_TRUE(CopyAllButKey(ours.Dc(), 0, 0, items.Dc(), kWidth, kHeight, kKey));
    ASSERT_TRUE(TransparentBlt(system.Dc(), 0, 0, kWidth, kHeight, items.Dc(), 0, 0, kWidth, kHeight, kKey));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            EXPECT_EQ(ours.Rgb(x, y), system.Rgb(x, y)) << x << "," << y << " item " << std::hex << ItemPixel(x, y);
        }
    }
}

// Landing anywhere, partly outside the target on any side, the copy is the system's blit to the
// same place.
TEST(CopyAllButKey, LandsWhereTheSystemsBlitLands) {
    constexpr int kWidth = 9, kHeight = 7, kGround = 20;
    const Picture items(kWidth, kHeight, ItemPixel);
    const POINT places[] = {{5, 6}, {-4, -3}, {15, 2}, {3, 16}, {-8, 14}, {19, 19}};
    for (const POINT at : places) {
        const Picture ours(kGround, kGround, GroundPixel);
        const Picture system(kGround, kGround, GroundPixel);
        ASSERT_TRUE(CopyAllButKey(ours.Dc(), at.x, at.y, items.Dc(), kWidth, kHeight, kKey));
        ASSERT_TRUE(TransparentBlt(system.Dc(), at.x, at.y, kWidth, kHeight, items.Dc(), 0, 0, kWidth, kHeight, kKey));
        for (int y = 0; y < kGround; ++y) {
            for (int x = 0; x < kGround; ++x) {
                EXPECT_EQ(ours.Rgb(x, y), system.Rgb(x, y)) << "at " << at.x << "," << at.y << ": " << x << "," << y;
            }
        }
    }
}

// The key is a colour: a key pixel whose alpha byte is set (GDI's drawing leaves it at zero) is
// not copied either, where the system's blit would copy the key's colour over the ground.
TEST(CopyAllButKey, TheAlphaBytePlaysNoPart) {
    const Picture items(2, 1, [](int x, int) { return x == 0 ? 0xFF123456u : 0x7F654321u; });
    const Picture ground(2, 1, GroundPixel);
    ASSERT_TRUE(CopyAllButKey(ground.Dc(), 0, 0, items.Dc(), 2, 1, kKey));
    EXPECT_EQ(ground.Rgb(0, 0), GroundPixel(0, 0) & 0xFFFFFF);
    EXPECT_EQ(ground.Rgb(1, 0), 0x654321u);
}

// Only the part both pictures have is copied; a DC without a 32-bit DIB section copies nothing.
TEST(CopyAllButKey, StaysInsideBothPicturesAndNeedsTheirPixels) {
    const Picture items(8, 8, [](int, int) { return 0x00FF0000u; });
    const Picture small(4, 3, GroundPixel);
    ASSERT_TRUE(CopyAllButKey(small.Dc(), 0, 0, items.Dc(), 100, 100, kKey));
    EXPECT_EQ(small.Rgb(3, 2), 0xFF0000u);

    const Picture wide(12, 12, GroundPixel);
    ASSERT_TRUE(CopyAllButKey(wide.Dc(), 0, 0, items.Dc(), 12, 12, kKey));
    EXPECT_EQ(wide.Rgb(7, 7), 0xFF0000u);
    EXPECT_EQ(wide.Rgb(8, 8), GroundPixel(8, 8) & 0xFFFFFF);

    const GdiObject<HBITMAP> device(CreateBitmap(8, 8, 1, 1, nullptr));
    const HDC plain = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(plain, device.Get());
    EXPECT_FALSE(CopyAllButKey(plain, 0, 0, items.Dc(), 8, 8, kKey));
    EXPECT_FALSE(CopyAllButKey(wide.Dc(), 0, 0, plain, 8, 8, kKey));
    EXPECT_FALSE(CopyAllButKey(wide.Dc(), 0, 0, items.Dc(), 0, 8, kKey));
    SelectObject(plain, old);
    DeleteDC(plain);
}

}  // namespace
}  // namespace lumbra::test
