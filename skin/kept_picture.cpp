#include "skin/kept_picture.h"

#include "skin/direct_decode.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <list>
#include <new>
#include <mutex>

namespace lumbra {
namespace {

constexpr int kPixelFormat32bppARGB = 0x26200A;
constexpr int kLockRead = 1;
// Enough for every picture a skin draws at once; a theme changed again and again does not grow
// the store without end.
constexpr size_t kMostKept = 64;

// A picture decoded, or being decoded by the thread that asked for it first.
struct Kept {
    std::vector<std::uint8_t> bytes;
    std::shared_future<std::shared_ptr<const KeptPixels>> pixels;
    std::uint64_t serial = 0;
};

std::shared_ptr<const KeptPixels> Decode(std::span<const std::uint8_t> bytes) {
    if (auto direct = DecodeDirectly(bytes)) return std::make_shared<const KeptPixels>(std::move(*direct));
    BitmapObject picture;
    if (!picture.LoadFromBytes(ByteBuffer(bytes.begin(), bytes.end()))) return nullptr;
    auto pixels = std::make_shared<KeptPixels>();
    pixels->width = picture.GetWidth();
    pixels->height = picture.GetHeight();
    pixels->dpiX = picture.GetHorizontalResolution();
    pixels->dpiY = picture.GetVerticalResolution();
    Gdiplus::BitmapData data{};
    if (pixels->width <= 0 || pixels->height <= 0 ||
        !picture.LockBits(Rect{0, 0, pixels->width, pixels->height}, kLockRead, kPixelFormat32bppARGB, data)) {
        return nullptr;
    }
    pixels->argb.resize(static_cast<size_t>(pixels->width) * static_cast<size_t>(pixels->height));
    for (int y = 0; y < pixels->height; ++y) {
        std::memcpy(pixels->argb.data() + static_cast<size_t>(y) * static_cast<size_t>(pixels->width),
                    static_cast<const std::uint8_t*>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride,
                    static_cast<size_t>(pixels->width) * 4);
    }
    picture.UnlockBits(data);
    return pixels;
}

// Most recently used first. A picture is decoded outside the lock: a thread that asks for a kept
// picture never waits for the decoding of another one, and a thread that asks for a picture being
// decoded waits for that decoding instead of doing it again.
std::shared_ptr<const KeptPixels> PixelsOf(std::span<const std::uint8_t> bytes) {
    static std::mutex lock;
    static std::list<Kept> kept;
    static std::uint64_t serials = 0;
    std::unique_lock guard(lock);
    const auto same = std::find_if(kept.begin(), kept.end(), [bytes](const Kept& k) {
        return k.bytes.size() == bytes.size() && std::equal(bytes.begin(), bytes.end(), k.bytes.begin());
    });
    if (same != kept.end()) {
        kept.splice(kept.begin(), kept, same);
        const auto pixels = same->pixels;
        guard.unlock();
        return pixels.get();
    }
    std::promise<std::shared_ptr<const KeptPixels>> decoded;
    const std::uint64_t serial = ++serials;
    kept.push_front(Kept{std::vector<std::uint8_t>(bytes.begin(), bytes.end()), decoded.get_future().share(), serial});
    if (kept.size() > kMostKept) kept.pop_back();
    guard.unlock();

    std::shared_ptr<const KeptPixels> pixels;
    try {
        pixels = Decode(bytes);
    } catch (const std::bad_alloc&) {
        // No memory for its pixels: it is not drawn, as bytes that are no picture, and the
        // threads waiting for it are not left with a broken promise.
    }
    decoded.set_value(pixels);
    if (!pixels) {
        // Bytes that are no picture are not kept: asked again, they are tried again.
        guard.lock();
        kept.remove_if([serial](const Kept& k) { return k.serial == serial; });
    }
    return pixels;
}

}  // namespace

KeptPicture::KeptPicture(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    pixels_ = PixelsOf(bytes);
    if (!pixels_) return;
    // The bitmap only reads the kept pixels; the cast is the drawing library's signature.
    auto* scan0 = const_cast<std::uint32_t*>(pixels_->argb.data());
    if (bitmap_.CreateFromScan0(pixels_->width, pixels_->height, pixels_->width * 4, kPixelFormat32bppARGB, scan0)) {
        bitmap_.SetResolution(pixels_->dpiX, pixels_->dpiY);
    }
}

bool KeptPicture::CopyTo(BitmapObject& target) const {
    return Ready() && bitmap_.CloneAreaI(Rect{0, 0, Width(), Height()}, kPixelFormat32bppARGB, target) &&
           target.SetResolution(pixels_->dpiX, pixels_->dpiY);
}

}  // namespace lumbra
