#include "controls/tab_skin/tab_page_layer.h"

#include "controls/tab_skin/tab_page_painter.h"
#include "draw/bitmap_object.h"
#include "draw/graphics_object.h"

#include <cstring>

namespace lumbra {
namespace {

constexpr int kPixelFormat32bppPARGB = 0xE200B;

// Clears the layer to transparent and paints the page on its bits.
bool PaintLayer(TabSkinRecord& record, SIZE size) {
    void* bits = record.page.Bits();
    if (!bits) return false;
    const int stride = size.cx * 4;
    GdiFlush();
    std::memset(bits, 0, static_cast<size_t>(stride) * static_cast<size_t>(size.cy));
    BitmapObject pixels;
    GraphicsObject graphics;
    if (!pixels.CreateFromScan0(size.cx, size.cy, stride, kPixelFormat32bppPARGB, bits) ||
        !graphics.CreateFromImage(pixels)) {
        return false;
    }
    PaintTabPage(graphics, record, size);
    return true;
}

}  // namespace

bool PreparePageLayer(TabSkinRecord& record, SIZE size) {
    const bool kept = !record.pageChanged && record.page && record.page.Width() == size.cx &&
                      record.page.Height() == size.cy;
    if (kept) return true;
    if (!record.page.Resize(size.cx, size.cy) || !PaintLayer(record, size)) {
        record.page.Reset();
        return false;
    }
    record.pageChanged = false;
    return true;
}

void LayPageOver(const TabSkinRecord& record, HDC dc) {
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, 0, 0, record.page.Width(), record.page.Height(), record.page.Dc(), 0, 0, record.page.Width(),
               record.page.Height(), blend);
}

}  // namespace lumbra
