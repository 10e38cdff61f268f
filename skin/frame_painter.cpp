#include "skin/frame_painter.h"

#include "draw/graphics_object.h"
#include "skin/dib_canvas.h"
#include "skin/frame_ground.h"
#include "skin/skin_table.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <algorithm>

namespace lumbra {
namespace {

// cache holds (x, y, width, height) of the back buffer at its own origin; no cache when the
// area is empty.
void RebuildCache(BufferSurface& cache, HDC back, int x, int y, int width, int height) {
    if (!cache.Resize(width, height)) {
        cache.Reset();
        return;
    }
    BitBlt(cache.Dc(), 0, 0, width, height, back, x, y, SRCCOPY);
}

// Copies rect from cache, which holds the area whose top-left is origin, into back.
void RestoreFromCache(HDC back, const BufferSurface& cache, POINT origin, const RECT& rect) {
    const RECT held{origin.x, origin.y, origin.x + cache.Width(), origin.y + cache.Height()};
    RECT part{};
    if (!cache || !back || !IntersectRect(&part, &rect, &held)) return;
    BitBlt(back, part.left, part.top, part.right - part.left, part.bottom - part.top, cache.Dc(),
           part.left - origin.x, part.top - origin.y, SRCCOPY);
    // The drawing library may write the buffer's bits directly next.
    GdiFlush();
}

void Invalidate(const ControlArray& controls, HWND parent, bool erase) {
    for (const ControlElement& control : controls) {
        if (GetParent(control.window) == parent) InvalidateRect(control.window, nullptr, erase ? TRUE : FALSE);
    }
}

}  // namespace

// The new region replaces the old one in a single repositioning, which the system does without
// activating: removing the old region first and moving the window in place each cost one more
// full round of position messages.
void SetRoundRegion(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    HRGN region = CreateFrameRegion(client.right, client.bottom);
    // The system owns the region once it is set.
    if (region && !SetWindowRgn(window, region, TRUE)) DeleteObject(region);
}

void PaintFrame(int skinIndex, HDC dc, bool blitToWindow) {
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record) return;
    const HWND window = record->window;
    RECT client{};
    GetClientRect(window, &client);
    const int width = client.right, height = client.bottom;
    // Nothing to paint into (a minimised window, or a size no bitmap can hold): the buffer
    // keeps the last frame and the next paint tries again.
    if (!record->back.Resize(width, height)) return;
    // Only a new size needs a new region: setting one asks for more paints and moves the window.
    if (record->regionSize.cx != width || record->regionSize.cy != height) {
        record->regionSize = {width, height};
        SetRoundRegion(window);
    }
    SetEngineProperty(window, kPropBackFirstBitmap, record->back.FirstBitmap());
    SetEngineProperty(window, kPropBackBitmap, record->back.Bitmap());
    const HDC back = record->back.Dc();

    PaintFrameGround(*record, width, height);
    RebuildCache(record->titleCache, back, 0, 0, width, std::min(record->titleHeight, height));
    const RECT& strip = record->statusRect;  // x, y, width, height
    RebuildCache(record->statusCache, back, strip.left, strip.top, strip.right, strip.bottom);

    // Caption, buttons and cells lie inside the rounded shape: no clip needed.
    {
        DibCanvas canvas(back);
        GraphicsObject& graphics = canvas.Graphics();
        if (record->titleBarEnabled) {
            if (record->showCaption) PaintCaption(skinIndex, &graphics);
            for (int i = 1; i <= static_cast<int>(record->titleButtons.size()); ++i) {
                PaintTitleButton(skinIndex, i, &graphics, false, 0);
            }
        }
        if (record->statusHeight > 0) {
            for (int i = 0; i < static_cast<int>(record->statusCellRects.size()); ++i) {
                PaintStatusCell(skinIndex, &graphics, i);
            }
        }
    }

    if (blitToWindow) {
        FrameDC screen(window, dc);
        BitBlt(screen.Get(), 0, 0, width, height, back, 0, 0, SRCCOPY);
    }
    record->needsRepaint = false;
    if (blitToWindow && !record->firstSizePending) RefreshChildControls(skinIndex);
}

void RefreshChildControls(int skinIndex) {
    const SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record) return;
    const HWND window = record->window;
    Invalidate(record->lists, window, true);
    Invalidate(record->comboBoxes, window, true);
    Invalidate(record->edits, window, true);
    Invalidate(record->buttons, window, false);
    Invalidate(record->trackbars, window, false);
    Invalidate(record->progressBars, window, false);
    Invalidate(record->upDowns, window, false);
}

void RestoreFromTitleCache(int skinIndex, const RECT& rect) {
    if (const SkinWindowRecord* record = TheSkinTable().At(skinIndex)) RestoreFromTitleCache(*record, rect);
}

void RestoreFromTitleCache(const SkinWindowRecord& record, const RECT& rect) {
    RestoreFromCache(record.back.Dc(), record.titleCache, POINT{0, 0}, rect);
}

void RestoreFromStatusCache(int skinIndex, const RECT& rect) {
    const SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (record) RestoreFromCache(record->back.Dc(), record->statusCache, POINT{record->statusRect.left, record->statusRect.top}, rect);
}

}  // namespace lumbra
