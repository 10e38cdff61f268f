/*
 * Keeps the page layer of a tab skin in two surfaces of premultiplied pixels. pageGround is
 * cleared to transparent and painted with the ground; page starts as a copy of it and gets the
 * items and outline. PreparePageLayer repaints only what the groundChanged and itemsChanged flags
 * or a new size call for, and drops both surfaces on any failure, so the next call paints
 * everything again. LayPageOver blends page onto a device context.
 */
#include "controls/tab_skin/tab_page_layer.h"

#include "controls/tab_skin/tab_page_painter.h"
#include "draw/bitmap_object.h"
#include "draw/graphics_object.h"

#include <cstring>

namespace lumbra {
namespace {

constexpr int kPixelFormat32bppPARGB = 0xE200B;

size_t ByteCount(const BufferSurface& surface) {
    // Four bytes per pixel: 100 × 30 gives 12000.
    return static_cast<size_t>(surface.Width()) * static_cast<size_t>(surface.Height()) * 4;
}

// Draws on the surface's pixels as premultiplied ones, over what they hold.
template <typename Paint>
bool PaintOn(const BufferSurface& surface, Paint paint) {
    BitmapObject pixels;
    GraphicsObject graphics;
    // The bitmap is built over the surface's own bits with a stride of width × 4, so drawing lands
    // in the surface.
    if (!pixels.CreateFromScan0(surface.Width(), surface.Height(), surface.Width() * 4, kPixelFormat32bppPARGB,
                                surface.Bits()) ||
        !graphics.CreateFromImage(pixels)) {
        return false;
    }
    paint(graphics);
    return true;
}

bool PaintGround(TabSkinRecord& record, SIZE size) {
    if (!record.pageGround.Resize(size.cx, size.cy) || !record.pageGround.Bits()) return false;
    // Pending GDI drawing on the section must finish before its bits are written directly.
    GdiFlush();
    std::memset(record.pageGround.Bits(), 0, ByteCount(record.pageGround));
    return PaintOn(record.pageGround, [&](GraphicsObject& graphics) { PaintPageGround(graphics, record, size); });
}

bool PaintItems(TabSkinRecord& record, SIZE size) {
    if (!record.page.Resize(size.cx, size.cy) || !record.page.Bits()) return false;
    GdiFlush();
    // Both surfaces were sized to size, so the ground copies byte for byte.
    std::memcpy(record.page.Bits(), record.pageGround.Bits(), ByteCount(record.page));
    return PaintOn(record.page, [&](GraphicsObject& graphics) { PaintPageItems(graphics, record, size); });
}

bool SizedAt(const BufferSurface& surface, SIZE size) {
    return surface && surface.Width() == size.cx && surface.Height() == size.cy;
}

}  // namespace

bool PreparePageLayer(TabSkinRecord& record, SIZE size) {
    const bool sized = SizedAt(record.page, size) && SizedAt(record.pageGround, size);
    // Nothing to repaint: same size and no change flag.
    if (sized && !record.groundChanged && !record.itemsChanged) return true;
    // The ground is kept only at the same size and when it did not change; otherwise it is painted
    // again before the items.
    const bool groundKept = sized && !record.groundChanged;
    if (!(groundKept || PaintGround(record, size)) || !PaintItems(record, size)) {
        // After a failure neither surface is trusted, so both are dropped.
        record.page.Reset();
        record.pageGround.Reset();
        return false;
    }
    record.groundChanged = record.itemsChanged = false;
    return true;
}

void LayPageOver(const TabSkinRecord& record, HDC dc) {
    // Per-pixel alpha at full constant opacity, which needs the premultiplied pixels the layer
    // holds.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, 0, 0, record.page.Width(), record.page.Height(), record.page.Dc(), 0, 0, record.page.Width(),
               record.page.Height(), blend);
}

}  // namespace lumbra
