/*
 * Makes the grey look of toolbar icons: GreyPixel maps one colour, and DrawGreyIcon draws an icon
 * into a top-down bitmap, maps every pixel and copies the result onto target with black as the
 * transparent key.
 */
#include "controls/container/toolbar_icon.h"

#include "controls/common/key_copy.h"
#include "draw/gdi_handles.h"
#include "skin/buffer_surface.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>

namespace lumbra {

COLORREF GreyPixel(COLORREF colour, BYTE state) {
    const int red = GetRValue(colour), green = GetGValue(colour), blue = GetBValue(colour);
    // Black and every pure grey map to 0, the key that drops them; a near-black colour such as (1,
    // 0, 0) averages to 0 and drops out too.
    if (red == green && green == blue) return 0;
    // (200, 100, 30) averages to 110, giving RGB(110, 110, 110), or RGB(130, 110, 110) for an
    // indeterminate button.
    const int grey = (red + green + blue) / 3;
    // A bright pixel of an indeterminate button stays bright instead of wrapping round to dark.
    const int reddened = (state & TBSTATE_INDETERMINATE) ? std::min(grey + 20, 255) : grey;
    return RGB(reddened, grey, grey);
}

void DrawGreyIcon(HDC target, int x, int y, HICON icon, SIZE size, BYTE state) {
    if (!icon || !target || size.cx <= 0 || size.cy <= 0) return;
    void* bits = nullptr;
    const ScopedBitmap picture(CreateTopDownDib(size.cx, size.cy, &bits));
    const MemoryDC dc(target);
    if (!picture || !bits || !dc.Get()) return;
    {
        const ScopedSelection selected(dc.Get(), picture.Get());
        DrawIconEx(dc.Get(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
        // GdiFlush finishes the icon drawing before its bits are read directly.
        GdiFlush();
        auto* pixels = static_cast<std::uint32_t*>(bits);
        for (long i = 0, count = static_cast<long>(size.cx) * size.cy; i < count; ++i) {
            const std::uint32_t p = pixels[i];  // 0xAARRGGBB
            const COLORREF grey = GreyPixel(RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF), state);
            pixels[i] = static_cast<std::uint32_t>(GetRValue(grey)) << 16 | GetGValue(grey) << 8 | GetBValue(grey);
        }
        if (!CopyAllButKey(target, x, y, dc.Get(), size.cx, size.cy, 0)) {
            TransparentBlt(target, x, y, size.cx, size.cy, dc.Get(), 0, 0, size.cx, size.cy, 0);
        }
    }
}

}  // namespace lumbra
