#include "skin/dib_canvas.h"

namespace lumbra {
namespace {

// The alpha byte is left as it is and read as opaque: GDI writes 0 there, and blending over the
// pixels gives the colours the device-context path gives.
constexpr int kPixelFormat32bppRGB = 0x22009;

}  // namespace

DibCanvas::DibCanvas(HDC dc) {
    const auto bitmap = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
    DIBSECTION section{};
    if (!bitmap || GetObjectW(bitmap, sizeof section, &section) != sizeof section || !section.dsBm.bmBits ||
        section.dsBm.bmBitsPixel != 32) {
        return;
    }
    // GDI's drawing so far reaches the bits before GDI+ reads them.
    GdiFlush();
    if (pixels_.CreateFromScan0(section.dsBm.bmWidth, section.dsBm.bmHeight, section.dsBm.bmWidthBytes,
                                kPixelFormat32bppRGB, section.dsBm.bmBits)) {
        graphics_.CreateFromImage(pixels_);
    }
}

}  // namespace lumbra
