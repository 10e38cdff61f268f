/*
 * Creates the 32-bit top-down DIB sections and runs the life of a BufferSurface's DC and bitmap.
 * SetBitmap is the one place a bitmap enters a surface: it takes ownership, deletes the surface's
 * previous bitmap only after the new one is selected, and on the first selection keeps the bitmap
 * the new DC started with. Resize makes a new bitmap only when the size changes. Reset selects
 * that first bitmap back before deleting the DC and the owned bitmap.
 */
#include "skin/buffer_surface.h"

#include <utility>

namespace lumbra {

HBITMAP CreateTopDownDib(int width, int height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes row 0 the top row of the picture.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    // When creation fails, the caller's bits receives nullptr.
    if (bits) *bits = pixels;
    return bitmap;
}

bool BufferSurface::SetBitmap(HBITMAP bitmap) {
    if (!bitmap) return false;
    if (!dc_) {
        dc_ = CreateCompatibleDC(nullptr);
        if (!dc_) {
            DeleteObject(bitmap);
            return false;
        }
    }
    // The new bitmap goes in before the old one is deleted, so the surface's own bitmap is never
    // deleted while still selected.
    const HGDIOBJ replaced = SelectObject(dc_, bitmap);
    // On failure the surface keeps its previous DC, bitmap and size.
    if (!replaced || replaced == HGDI_ERROR) {
        DeleteObject(bitmap);
        return false;
    }
    if (bitmap_) {
        DeleteObject(bitmap_);
    } else {
        // Only the first selection replaces the bitmap the new DC started with; later ones replace
        // a bitmap the surface owned.
        first_ = static_cast<HBITMAP>(replaced);
    }
    bitmap_ = bitmap;
    BITMAP info{};
    GetObjectW(bitmap, sizeof(info), &info);
    width_ = info.bmWidth;
    height_ = info.bmHeight;
    bits_ = info.bmBits;
    return true;
}

bool BufferSurface::Resize(int width, int height) {
    // Beyond any screen: a 32-bit process cannot hold such a bitmap, a 64-bit one would page
    // for seconds to paint it.
    constexpr long long kMaxSide = 16384, kMaxPixels = 1LL << 26;
    // For example, 8192 × 8192 is exactly 1 << 26 pixels and is accepted, while 8192 × 8193 is
    // refused.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        static_cast<long long>(width) * height > kMaxPixels) {
        return false;
    }
    if (bitmap_ && width == width_ && height == height_) return true;
    return SetBitmap(CreateTopDownDib(width, height));
}

void BufferSurface::Reset() {
    if (dc_) {
        if (first_) SelectObject(dc_, first_);
        DeleteDC(dc_);
    }
    if (bitmap_) DeleteObject(bitmap_);
    dc_ = nullptr;
    bitmap_ = first_ = nullptr;
    bits_ = nullptr;
    width_ = height_ = 0;
}

void BufferSurface::Swap(BufferSurface& other) noexcept {
    std::swap(dc_, other.dc_);
    std::swap(bitmap_, other.bitmap_);
    std::swap(first_, other.first_);
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
}

}  // namespace lumbra
