/*
 * Builds a tab skin's back buffer and copies it to the screen. BuildTabSkinBuffer sizes the
 * buffer, paints the background behind the control, lays the page over it, either from the cached
 * page layer or painted directly, and gives each animation the result as its background.
 * PresentTabSkin then copies the buffer to the screen. While any animation runs, it first copies
 * the buffer into a second surface and adds their current frames there. The buffer must be built
 * before it is presented: with no buffer, presenting does nothing.
 */
#include "controls/tab_skin/tab_skin_paint.h"

#include "controls/tab_skin/tab_page_layer.h"
#include "controls/tab_skin/tab_page_painter.h"
#include "draw/gdi_handles.h"
#include "draw/graphics_object.h"
#include "skin/background_snapshot.h"
#include "skin/dib_canvas.h"
#include "skin/frame_dc.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"
#include "skin/window_size.h"

#include <algorithm>

namespace lumbra {
namespace {

// A control outside any skinned window still gets a plain ground instead of stale pixels.
void PaintBackground(HWND window, HDC dc, SIZE size) {
    const RECT rect{0, 0, size.cx, size.cy};
    // Fills with the button face colour first, so any part CopyBackgroundInto does not cover is
    // still painted.
    const GdiObject<HBRUSH> ground(CreateSolidBrush(GetSysColor(COLOR_BTNFACE)));
    FillRect(dc, &rect, ground.Get());
    CopyBackgroundInto(window, dc, rect);
}

bool ShowsAnimation(const TabSkinRecord& record) {
    return std::any_of(record.animations.begin(), record.animations.end(),
                       [](const auto& animation) { return animation->Running(); });
}

}  // namespace

bool BuildTabSkinBuffer(TabSkinRecord& record) {
    const SIZE size = ClientSizeOf(record.window);
    // When the buffer cannot be sized, nothing else runs, and the page DC property is not updated.
    if (!record.back.Resize(size.cx, size.cy)) return false;
    SetEngineProperty(record.window, kPropTabPageDC, record.back.Dc());
    PaintBackground(record.window, record.back.Dc(), size);
    // When the page layer can be prepared, it is laid over the background; otherwise the page is
    // painted straight into the buffer.
    if (PreparePageLayer(record, size)) {
        LayPageOver(record, record.back.Dc());
    } else {
        DibCanvas canvas(record.back.Dc());
        if (canvas.Ready()) PaintTabPage(canvas.Graphics(), record, size);
    }
    // The animations take their background only once the buffer is complete.
    for (const auto& animation : record.animations) animation->TakeBackground(record.back.Dc());
    return true;
}

void PresentTabSkin(TabSkinRecord& record, HDC target) {
    if (!record.back) return;
    const int width = record.back.Width();
    const int height = record.back.Height();
    HDC source = record.back.Dc();
    // The second surface is used only while an animation runs and it can be sized; otherwise the
    // back buffer is copied as it is.
    if (ShowsAnimation(record) && record.composed.Resize(width, height)) {
        BitBlt(record.composed.Dc(), 0, 0, width, height, source, 0, 0, SRCCOPY);
        for (const auto& animation : record.animations) animation->DrawFrameInto(record.composed.Dc());
        source = record.composed.Dc();
    }
    const FrameDC screen(record.window, target);
    // Nothing is copied when no screen DC is available.
    if (screen.Get()) BitBlt(screen.Get(), 0, 0, width, height, source, 0, 0, SRCCOPY);
}

void FullPaintTabSkin(TabSkinRecord& record, HDC target) {
    if (BuildTabSkinBuffer(record)) PresentTabSkin(record, target);
}

}  // namespace lumbra
