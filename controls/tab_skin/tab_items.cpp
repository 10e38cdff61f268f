/*
 * Draws the pictures and texts a tab page lays over its ground and gives the rectangle each
 * covers. An open width or height is filled in from the picture's own size or, for text, from the
 * distance to the control's edge. Text with a glow goes through DrawGlowText; other text uses a
 * cached font and string format with a solid brush. TextItemRect widens the layout by the glow so
 * repaints reach its blur.
 */
#include "controls/tab_skin/tab_items.h"

#include "draw/color_convert.h"
#include "draw/face_for_text.h"
#include "draw/graphics_object.h"
#include "draw/solid_brush_object.h"
#include "draw/stretched_image.h"
#include "draw/text_cache.h"
#include "skin/kept_picture.h"
#include "skin/skin_text.h"

namespace lumbra {
namespace {

constexpr int kPixelUnit = 2;

RectF TextLayout(const TabTextItem& item, SIZE client) {
    // A width of 0 or less runs to the control's right edge: client width 200 and x 30 give 170.
    const int width = item.width > 0 ? item.width : client.cx - item.x;
    const int height = item.height > 0 ? item.height : client.cy - item.y;
    return RectF{static_cast<float>(item.x), static_cast<float>(item.y), static_cast<float>(width),
                 static_cast<float>(height)};
}

// Clamps to a byte: 300 gives 255, -5 gives 0.
std::uint8_t Alpha(int alpha) { return static_cast<std::uint8_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha); }

void DrawPlainText(GraphicsObject& graphics, const TabTextItem& item, const RectF& layout) {
    // An empty font name falls back to kDesignFace; the size is in kPixelUnit units.
    const FontObject* font = FontForText(item.fontName.empty() ? kDesignFace : item.fontName,
                                         static_cast<float>(item.size), item.style, kPixelUnit, item.text);
    const StringFormatObject* format =
        CachedFormat({.alignment = item.alignment, .lineAlignment = item.lineAlignment});
    SolidBrushObject brush;
    // A missing font or format, or a brush that cannot be made, draws nothing.
    if (!font || !format || !brush.Create(ColorRefToArgb(item.colour, Alpha(item.alpha)))) return;
    graphics.DrawStringW(item.text, *font, brush, layout, *format);
}

}  // namespace

void DrawPictureItem(GraphicsObject& graphics, const TabPictureItem& item) {
    const KeptPicture image(item.picture);
    if (!image.Ready()) return;
    // A width or height of 0 or less takes the picture's own one.
    const int width = item.width > 0 ? item.width : image.Width();
    const int height = item.height > 0 ? item.height : image.Height();
    DrawImageStretched(graphics, image.Picture(), static_cast<float>(item.x), static_cast<float>(item.y),
                       static_cast<float>(width), static_cast<float>(height));
}

void DrawTextItem(GraphicsObject& graphics, const TabTextItem& item, SIZE client) {
    if (item.text.empty()) return;
    const RectF layout = TextLayout(item, client);
    if (item.glow > 0) {
        DrawGlowText(graphics, item.text, layout, item.colour, item.glowColour, item.glow, item.fontName, item.style,
                     item.size, item.alignment, item.lineAlignment);
    } else {
        DrawPlainText(graphics, item, layout);
    }
}

// The picture is loaded only when a size is open; one that does not load gives an empty rectangle.
RECT PictureItemRect(const TabPictureItem& item) {
    int width = item.width;
    int height = item.height;
    if (width <= 0 || height <= 0) {
        const KeptPicture image(item.picture);
        if (!image.Ready()) return RECT{};
        if (width <= 0) width = image.Width();
        if (height <= 0) height = image.Height();
    }
    return RECT{item.x, item.y, item.x + width, item.y + height};
}

// A glow reaches beyond the layout by its blur.
RECT TextItemRect(const TabTextItem& item, SIZE client) {
    const RectF layout = TextLayout(item, client);
    // glow 4 spreads 5: x 10, y 10 and a 100 × 20 layout give {5, 5, 115, 35}; layout sizes are
    // truncated.
    const int spread = item.glow > 0 ? item.glow + 1 : 0;
    return RECT{item.x - spread, item.y - spread, item.x + static_cast<int>(layout.Width) + spread,
                item.y + static_cast<int>(layout.Height) + spread};
}

}  // namespace lumbra
