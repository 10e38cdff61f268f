#include "skin/dib_canvas.h"

#include <cstdint>

namespace lumbra {
namespace {

// Premultiplied, the format Wine's drawing library blends fastest into. GDI leaves the alpha
// byte 0, so the pixels are made opaque first: an opaque premultiplied pixel is its plain colour,
// and blending over it gives the colours the device-context path gives.
constexpr int kPixelFormat32bppPARGB = 0xE200B;

void MakeOpaque(const DIBSECTION& section) {
    auto* row = static_cast<std::uint8_t*>(section.dsBm.bmBits);
    for (int y = 0; y < section.dsBm.bmHeight; ++y, row += section.dsBm.bmWidthBytes) {
        auto* pixel = reinterpret_cast<std::uint32_t*>(row);
        for (int x = 0; x < section.dsBm.bmWidth; ++x) pixel[x] |= 0xFF000000u;
    }
}

}  // namespace

std::optional<DIBSECTION> DibSectionOf(HDC dc) {
    const auto bitmap = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
    DIBSECTION section{};
    if (!bitmap || GetObjectW(bitmap, sizeof section, &section) != sizeof section || !section.dsBm.bmBits ||
        section.dsBm.bmBitsPixel != 32) {
        return std::nullopt;
    }
    return section;
}

DibCanvas::DibCanvas(HDC dc) {
    const auto section = DibSectionOf(dc);
    if (!section) return;
    // GDI's drawing so far reaches the bits before they are read.
    GdiFlush();
    MakeOpaque(*section);
    if (pixels_.CreateFromScan0(section->dsBm.bmWidth, section->dsBm.bmHeight, section->dsBm.bmWidthBytes,
                                kPixelFormat32bppPARGB, section->dsBm.bmBits)) {
        graphics_.CreateFromImage(pixels_);
    }
}

}  // namespace lumbra
