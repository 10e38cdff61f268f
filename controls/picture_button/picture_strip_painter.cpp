/*
 * Keeps two bitmaps per strip. ground holds what lies under the items: the button face, the copied
 * skinned background, the strip's fill and its separators. back holds ground with the items
 * painted over it. PaintWholeStrip rebuilds both and clears the kept looks. RepaintItemNow redraws
 * one item, either by reusing a look kept in record.looks or by copying its rect from ground to
 * back and painting over it, and then sends that rect to the screen. PresentStrip copies from back
 * to any DC.
 */
#include "controls/picture_button/picture_strip_painter.h"

#include "controls/common/paint_layers.h"
#include "controls/picture_button/picture_button_layout.h"
#include "draw/color_convert.h"
#include "draw/gdi_handles.h"
#include "draw/graphics_object.h"
#include "skin/background_snapshot.h"
#include "skin/dib_canvas.h"

namespace lumbra {
namespace {

constexpr int kSeparatorInset = 4;

void DrawSeparators(const PictureButtonRecord& record, GraphicsObject& g) {
    const auto width = static_cast<float>(record.clientWidth), height = static_cast<float>(record.clientHeight);
    const float inset = kSeparatorInset;
    for (int after : record.separators) {
        if (!record.Item(after)) continue;
        const RectF& cell = record.itemRects[static_cast<size_t>(after - 1)];
        if (record.vertical) {
            // A dark row followed by a light one gives an etched line across the width, minus the
            // inset on each side; horizontal strips draw the same pair in columns.
            const float y = cell.Y + cell.Height + 2;
            FillSolid(g, RectanglePath(inset, y, width - 2 * inset, 1), 0x3C000000);
            FillSolid(g, RectanglePath(inset, y + 1, width - 2 * inset, 1), 0x96FFFFFF);
        } else {
            const float x = cell.X + cell.Width + 2;
            FillSolid(g, RectanglePath(x, inset, 1, height - 2 * inset), 0x3C000000);
            FillSolid(g, RectanglePath(x + 1, inset, 1, height - 2 * inset), 0x96FFFFFF);
        }
    }
}

// What lies under the items: the window's background, the strip's own fill and the separators.
void PaintGround(PictureButtonRecord& record) {
    const RECT all{0, 0, record.clientWidth, record.clientHeight};
    // Shown where no skinned window lies behind the strip.
    FillRect(record.ground.Dc(), &all, GetSysColorBrush(COLOR_BTNFACE));
    // The button face is overwritten wherever a skinned background exists.
    CopyBackgroundInto(record.window, record.ground.Dc(), all);
    DibCanvas canvas(record.ground.Dc());
    // Without a canvas the ground keeps the background but gets no fill or separators.
    if (!canvas.Ready()) return;
    GraphicsObject& g = canvas.Graphics();
    // A colour of 0 means no fill, so pure black can never be a strip fill.
    if (record.backgroundColour != 0) {
        FillSolid(g, RectanglePath(0, 0, static_cast<float>(all.right), static_cast<float>(all.bottom)),
                  ColorRefToArgb(record.backgroundColour));
    }
    DrawSeparators(record, g);
}

bool PaintItemOverGround(PictureButtonRecord& record, int item, const ItemLook& look, const RECT& rect) {
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    // The clean ground is restored under the item first, so the previous look does not show
    // through the new look's transparent parts.
    BitBlt(record.back.Dc(), rect.left, rect.top, width, height, record.ground.Dc(), rect.left, rect.top, SRCCOPY);
    DibCanvas canvas(record.back.Dc());
    if (!canvas.Ready()) return false;
    // The clip keeps the item's looks inside rect, so neighbouring items are left untouched.
    canvas.Graphics().SetClipRectI(rect.left, rect.top, width, height);
    PaintItem(record, item, canvas.Graphics(), look);
    return true;
}

}  // namespace

bool PaintWholeStrip(PictureButtonRecord& record) {
    RECT client{};
    GetClientRect(record.window, &client);
    // The client size is stored here for the ground, the separators and OnMove.
    record.clientWidth = client.right;
    record.clientHeight = client.bottom;
    // If either buffer fails to resize, the paint ends with needsFullPaint still set, so the next
    // WM_PAINT tries again.
    if (!record.ground.Resize(client.right, client.bottom) || !record.back.Resize(client.right, client.bottom)) {
        return false;
    }
    PaintGround(record);
    // The kept looks were painted over the old ground, so they are dropped.
    record.looks.Clear();
    BitBlt(record.back.Dc(), 0, 0, client.right, client.bottom, record.ground.Dc(), 0, 0, SRCCOPY);
    {
        DibCanvas canvas(record.back.Dc());
        if (canvas.Ready()) {
            // Every item is drawn in its normal look; hover and press looks come back later
            // through RepaintItemNow.
            for (int item = 1; item <= record.ItemCount(); ++item) PaintItem(record, item, canvas.Graphics(), {});
        }
    }
    record.needsFullPaint = false;
    return true;
}

void PresentStrip(const PictureButtonRecord& record, HDC dc, const RECT& rect) {
    // Nothing is copied while there is no back buffer.
    if (!record.back) return;
    BitBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, record.back.Dc(), rect.left,
           rect.top, SRCCOPY);
}

void RepaintItemNow(PictureButtonRecord& record, int item, const ItemLook& look) {
    const PictureItem* entry = record.Item(item);
    // Nothing happens until both buffers exist and item names a real item.
    if (!record.back || !record.ground || !entry) return;
    const RECT rect = ItemPaintRect(record, item);
    // A full paint being due means the ground or the items changed: the kept looks are stale.
    const bool keep = !record.needsFullPaint;
    // If the cache can show this look for the item's selected state, it is placed into back and
    // painting is skipped. Otherwise the item is painted and, when the cache is current, stored
    // for next time.
    if (!keep || !record.looks.Show(item, entry->selected, look, record.back, rect)) {
        if (!PaintItemOverGround(record, item, look, rect)) return;
        if (keep) record.looks.Keep(item, entry->selected, look, record.back, rect);
    }
    WindowDC screen(record.window);
    // Only the item's rect reaches the screen.
    if (screen.Get()) PresentStrip(record, screen.Get(), rect);
}

}  // namespace lumbra
