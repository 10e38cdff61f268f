/*
 * Copies the pixels of a source DIB section onto a target DIB section, skipping those whose colour
 * equals the key. It clips the copy to both bitmaps and reads and writes 32-bit rows directly.
 */
#include "controls/common/key_copy.h"

#include "draw/color_convert.h"
#include "skin/dib_canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace lumbra {

bool CopyAllButKey(HDC target, int x, int y, HDC source, int width, int height, COLORREF key) {
    const auto to = DibSectionOf(target);
    const auto from = DibSectionOf(source);
    if (!to || !from || width <= 0 || height <= 0) return false;
    // The key is made with alpha 0, and the comparison below masks off the alpha byte, so only the
    // colour decides.
    const std::uint32_t keyPixel = ColorRefToArgb(key, 0);
    // The source's columns and rows that land inside the target.
    const int left = std::max(0, -x), top = std::max(0, -y);
    // For example, width 10 and a target 8 wide with x = 3 give right = min(10, source width, 5) =
    // 5.
    const int right = std::min({width, static_cast<int>(from->dsBm.bmWidth), static_cast<int>(to->dsBm.bmWidth) - x});
    const int bottom = std::min({height, std::abs(static_cast<int>(from->dsBm.bmHeight)),
                                 std::abs(static_cast<int>(to->dsBm.bmHeight)) - y});
    // Pending GDI drawing is flushed so that the bits read below hold everything drawn so far.
    GdiFlush();
    for (int row = top; row < bottom; ++row) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(from->dsBm.bmBits) +
                                                                static_cast<ptrdiff_t>(row) * from->dsBm.bmWidthBytes);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(to->dsBm.bmBits) +
                                                     static_cast<ptrdiff_t>(row + y) * to->dsBm.bmWidthBytes) +
                    x;
        for (int column = left; column < right; ++column) {
            // Only the low 24 bits are compared, so a pixel of the key colour is skipped whatever
            // its alpha.
            if ((in[column] & 0xFFFFFFu) != keyPixel) out[column] = in[column];
        }
    }
    return true;
}

}  // namespace lumbra
