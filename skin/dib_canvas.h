#pragma once
// A drawing surface straight on the pixels of a top-down 32-bit DIB section (a back buffer or a
// background snapshot). Wine's GDI+ takes a round trip through the device context for every
// shape drawn on a DC, so painters draw on the bits instead.
#include "draw/bitmap_object.h"
#include "draw/graphics_object.h"

#include <windows.h>

#include <optional>

namespace lumbra {

// The 32-bit DIB section selected into dc, with its bits; nothing for any other bitmap. GDI's
// drawing may not have reached the bits yet: flush before reading them.
std::optional<DIBSECTION> DibSectionOf(HDC dc);

class DibCanvas {
public:
    // dc is a memory DC with a top-down DIB section selected into it (CreateTopDownDib); the
    // system reports no direction, so a bottom-up one would be drawn upside down.
    explicit DibCanvas(HDC dc);
    ~DibCanvas() { graphics_.Dispose(); }
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    // False when the DC holds no 32-bit DIB section or the surface cannot be made.
    bool Ready() const { return graphics_.GetNativeHandle() != nullptr; }
    GraphicsObject& Graphics() { return graphics_; }

private:
    BitmapObject pixels_;
    GraphicsObject graphics_;
};

}  // namespace lumbra
