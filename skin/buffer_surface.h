#pragma once
// A memory DC with a bitmap of its own selected into it: the back buffer of a skinned window
// and its title and status caches. The DC's first bitmap goes back in before anything is
// deleted, so nothing stays selected or leaks.
#include <windows.h>

namespace lumbra {

// A top-down 32-bit DIB section: GDI+ and BitBlt both work on it without a format conversion.
// bits, when given, receives its pixels (0xAARRGGBB, row by row from the top).
HBITMAP CreateTopDownDib(int width, int height, void** bits = nullptr);

class BufferSurface {
public:
    BufferSurface() = default;
    ~BufferSurface() { Reset(); }
    BufferSurface(const BufferSurface&) = delete;
    BufferSurface& operator=(const BufferSurface&) = delete;

    // Selects bitmap (owned from now on) into the DC, creating a screen-compatible DC on first
    // use, and deletes the bitmap it replaces. False, owning nothing new, when either fails.
    bool SetBitmap(HBITMAP bitmap);
    // Gives the surface a 32-bit bitmap of width × height unless it has one of that size; its
    // pixels are undefined until painted. False, keeping what it had, when the size is not
    // positive, larger than any screen (64 M pixels, 16384 a side) or the bitmap cannot be made.
    bool Resize(int width, int height);
    // Selects the first bitmap back, deletes the own bitmap and the DC.
    void Reset();
    // Trades DC and bitmap with other.
    void Swap(BufferSurface& other) noexcept;

    HDC Dc() const { return dc_; }
    HBITMAP Bitmap() const { return bitmap_; }
    HBITMAP FirstBitmap() const { return first_; }
    // The pixels of a DIB section, row by row from the top for one from Resize; nullptr for any
    // other bitmap. Flush GDI before reading them.
    void* Bits() const { return bits_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    explicit operator bool() const { return bitmap_ != nullptr; }

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HBITMAP first_ = nullptr;
    void* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace lumbra
