/*
 * Copies onto a target every source pixel whose colour differs from a key, working directly on the
 * DIB section bits of both DCs. The copy covers the part that fits both bitmaps and the requested
 * size.
 */
#include "controls/list/key_copy.h"

#include "skin/dib_canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace lumbra {

bool CopyAllButKey(HDC target, HDC source, int width, int height, COLORREF key) {
    const auto to = DibSectionOf(target);
    const auto from = DibSectionOf(source);
    if (!to || !from || width <= 0 || height <= 0) return false;
    // The pixels hold red in the third byte, a COLORREF in the first.
    const std::uint32_t keyPixel = static_cast<std::uint32_t>(GetRValue(key)) << 16 |
                                   static_cast<std::uint32_t>(GetGValue(key)) << 8 | GetBValue(key);
    // Clamped to the smaller bitmap: a width of 200 over a target 150 wide copies 150 columns.
    const int columns = std::min({width, static_cast<int>(to->dsBm.bmWidth), static_cast<int>(from->dsBm.bmWidth)});
    const int rows = std::min({height, std::abs(static_cast<int>(to->dsBm.bmHeight)),
                               std::abs(static_cast<int>(from->dsBm.bmHeight))});
    // GDI drawing still queued on either DC is completed before the bits are read or written.
    GdiFlush();
    // Rows are walked forward from bmBits, each bitmap by its own stride.
    auto* targetRow = static_cast<std::uint8_t*>(to->dsBm.bmBits);
    const auto* sourceRow = static_cast<const std::uint8_t*>(from->dsBm.bmBits);
    for (int y = 0; y < rows; ++y, targetRow += to->dsBm.bmWidthBytes, sourceRow += from->dsBm.bmWidthBytes) {
        auto* out = reinterpret_cast<std::uint32_t*>(targetRow);
        const auto* in = reinterpret_cast<const std::uint32_t*>(sourceRow);
        for (int x = 0; x < columns; ++x) {
            // The top byte is ignored: with RGB(255, 0, 0) as key, keyPixel is 0x00FF0000 and
            // matches whatever alpha the pixel holds.
            if ((in[x] & 0xFFFFFFu) != keyPixel) out[x] = in[x];
        }
    }
    return true;
}

}  // namespace lumbra
