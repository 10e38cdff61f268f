/*
 * Paints the application icon and the caption text into a skinned window's back buffer. When the
 * caller passes no graphics object, the function restores the icon-and-text area from the title
 * cache, draws through a canvas of its own, and then copies that area to the window's frame on
 * screen. When the caller passes a graphics object, the function only draws, and copying is left
 * to the caller.
 */
#include "draw/graphics_object.h"
#include "skin/dib_canvas.h"
#include "skin/frame_dc.h"
#include "skin/frame_painter.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/skin_text.h"
#include "skin/window_text.h"

#include <algorithm>
#include <optional>

namespace lumbra {

void PaintCaption(int skinIndex, GraphicsObject* graphics, const std::optional<std::wstring>& text) {
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record || !record->back) return;
    const SkinSettings& skin = Skin();
    const int b = skin.borderWidth;
    const int iconX = b + 6, iconY = b + 1;
    // For example, a back buffer 800 wide with title buttons 90 wide and a border of 4 leaves 800
    // - 90 - 10 - 8 = 692 for the text.
    const int textWidth = record->back.Width() - record->buttonsWidth - 10 - 2 * b;
    constexpr int kTextHeight = 32;
    // However narrow the window, the icon is restored before it is drawn again.
    const int areaWidth = std::max(textWidth, 20);

    std::optional<DibCanvas> own;
    GraphicsObject* g = graphics;
    if (!g) {
        RestoreFromTitleCache(skinIndex, RECT{iconX, iconY, iconX + areaWidth, iconY + kTextHeight});
        own.emplace(record->back.Dc());
        if (!own->Ready()) return;
        g = &own->Graphics();
    }
    if (skin.appIcon) {
        // The icon is drawn at a fixed 17 × 17, so the text starts 20 pixels to its right.
        DrawIconEx(record->back.Dc(), iconX, iconY, skin.appIcon, 17, 17, 0, nullptr, DI_NORMAL);
        GdiFlush();  // the icon is in the bits before the text is drawn over them
    }
    if (textWidth > 0) {
        DrawHaloText(*g, text ? *text : WindowTextOf(record->window),
                     RectF(static_cast<float>(iconX + 20), static_cast<float>(iconY + 2), static_cast<float>(textWidth),
                           static_cast<float>(kTextHeight)),
                     record->captionColour, record->captionShadowColour, record->captionFont,
                     record->captionFontStyle != 0, record->captionFontSize);
    }
    if (!graphics) {
        own.reset();
        FrameDC screen(record->window, nullptr);
        // The copy starts one row above the icon's top and runs kTextHeight rows; its width is at
        // least 20 even when the text has no room.
        BitBlt(screen.Get(), iconX, iconY - 1, areaWidth, kTextHeight, record->back.Dc(), iconX, iconY - 1, SRCCOPY);
    }
}

}  // namespace lumbra
