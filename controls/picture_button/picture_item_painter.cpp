/*
 * Paints one item of a picture-button strip onto a GDI+ graphics. PaintItem uses the item's
 * selected flag and the ItemLook to choose which layers to draw: the divider, the selected or
 * pressed frame and the hover highlight. DrawContent then places the picture and the caption. The
 * cell comes from the record's itemRects, and the soft rim and glow come from the record's
 * ItemLayers, which keep them per cell size. The caption's style also comes from the record: halo
 * text, glow text, or plain text in the item colour or the inverse of the skin's base colour.
 */
#include "controls/picture_button/picture_item_painter.h"

#include "controls/common/paint_layers.h"
#include "draw/color_convert.h"
#include "draw/face_for_text.h"
#include "draw/graphics_object.h"
#include "draw/rounded_shapes.h"
#include "draw/solid_brush_object.h"
#include "draw/text_cache.h"
#include "skin/skin_settings.h"
#include "skin/skin_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lumbra {
namespace {

constexpr int kCorner = 5;
constexpr int kAntiAlias = 4;
constexpr int kHighQualityBicubic = 7;
constexpr int kPixelUnit = 2;
constexpr int kCentred = 1;
constexpr int kNear = 0;

// A colour at an alpha given as 0 … 255 in an int.
std::uint32_t White(int alpha) { return static_cast<std::uint32_t>(alpha) << 24 | 0xFFFFFF; }
// Black at the given alpha, with all colour bits zero; as with White, alpha must stay within 0 …
// 255.
std::uint32_t Black(int alpha) { return static_cast<std::uint32_t>(alpha) << 24; }

struct Cell {
    float x, y, w, h;
};

// A path rounded only at its top corners. If Create fails, the path is returned without the
// figure.
PathObject TopRoundedPath(float x, float y, float width, float height) {
    PathObject path;
    if (path.Create()) AddTopRoundedRectangle(path, x, y, width, height, kCorner);
    return path;
}

// Truncates the cell to whole pixels, because the layer cache is keyed by integer size.
void DrawRim(ItemLayers& layers, GraphicsObject& g, const Cell& c, int alpha) {
    layers.DrawRim(g, static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.w), static_cast<int>(c.h),
                   static_cast<std::uint8_t>(alpha));
}

// Draws a dark outer outline, the rim at nearly full alpha and a white outline one pixel inside. A
// pressed item turns the sheen round, with the white growing toward the bottom instead of fading
// from the top.
void DrawSelectedLook(ItemLayers& layers, GraphicsObject& g, const Cell& c, bool pressed) {
    Stroke(g, RoundedPath(c.x, c.y, c.w - 1, c.h - 1, kCorner), Black(120));
    DrawRim(layers, g, c, 250);
    Stroke(g, RoundedPath(c.x + 1, c.y + 1, c.w - 3, c.h - 3, kCorner), White(150));
    if (pressed) {
        FillGradient(g, TopRoundedPath(c.x + 1, c.y + 1, c.w - 3, c.h - 2), PointF(c.x + 1, c.y + 1),
                     PointF(c.x + 1, c.y + c.h - 1), White(0), White(100));
    } else {
        // The gradient ends two pixels below the cell, so some white is still left at the bottom
        // edge.
        FillGradient(g, RoundedPath(c.x + 1, c.y + 1, c.w - 3, c.h, kCorner), PointF(c.x + 1, c.y + 1),
                     PointF(c.x + 1, c.y + c.h + 2), White(100), White(10));
    }
}

// Every part scales with a, so fading a from 0 to 160 fades the whole highlight. The top-half
// sheen fades to a / 20: with a = 160 it runs from 160 to 8.
void DrawHotLook(ItemLayers& layers, GraphicsObject& g, const Cell& c, int a) {
    FillGradient(g, TopRoundedPath(c.x + 1, c.y + 1, c.w - 3, (c.h - 2) / 2), PointF(c.x + 1, c.y + 1),
                 PointF(c.x + 1, c.y + 1 + c.h / 2), White(a), White(a / 20));
    layers.DrawGlow(g, static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.w), static_cast<int>(c.h),
                    static_cast<std::uint8_t>(a));
    DrawRim(layers, g, c, a);
    Stroke(g, RoundedPath(c.x, c.y, c.w - 1, c.h - 1, kCorner), Black(a));
    Stroke(g, RoundedPath(c.x + 1, c.y + 1, c.w - 3, c.h - 3, kCorner), White(a));
}

// The highlight of items whose value is 1.
void DrawPlainHotLook(GraphicsObject& g, const Cell& c, int a) {
    // The smoothing mode is saved and restored, so anti-aliasing applies to this fill only.
    const int smoothing = g.GetSmoothingMode();
    g.SetSmoothingMode(kAntiAlias);
    // Fades from a at the top to a / 10 at the bottom, for example from 160 to 16.
    FillGradient(g, RoundedPath(c.x + 1, c.y + 1, c.w - 3, c.h - 3, kCorner), PointF(c.x, c.y + 1),
                 PointF(c.x, c.y + c.h - 2), White(a), White(a / 10));
    g.SetSmoothingMode(smoothing);
}

// Draws a vertical line at offset d inside the cell over the middle 80 % of its height. It is one
// dark column with one light column to its right, both fading downward.
void DrawDivider(GraphicsObject& g, const Cell& c, float d) {
    const PointF top(c.x + d, c.y + 0.1f * c.h), bottom(c.x + d, c.y + 0.9f * c.h);
    FillGradient(g, RectanglePath(top.X, top.Y, 1, bottom.Y - top.Y), top, bottom, Black(100), Black(10));
    FillGradient(g, RectanglePath(top.X + 1, top.Y, 1, bottom.Y - top.Y), top, bottom, White(100), White(10));
}

void DrawPicture(GraphicsObject& g, const PictureItem& item, float x, float y, float size) {
    // Items with no picture skip it, and the caption is still placed as if the picture were there.
    if (!item.picture.GetNativeHandle()) return;
    g.SetInterpolationMode(kHighQualityBicubic);
    // The picture is drawn as a square with side size, so a picture that is not square is
    // stretched.
    g.DrawImageRect(item.picture, x, y, size, size);
}

void DrawCaption(GraphicsObject& g, const PictureButtonRecord& record, const std::wstring& text, const RectF& box,
                 int alignment) {
    // Halo captions are drawn without the alignment argument.
    if (record.haloCaption) {
        DrawHaloText(g, text, box, record.effectTextColour, record.effectColour, record.fontName, false,
                     record.fontSize);
        return;
    }
    // A custom font gets glow text in effectTextColour with an effectColour glow.
    if (record.fontCustom) {
        DrawGlowText(g, text, box, record.effectTextColour, record.effectColour, 4, record.fontName, 0,
                     record.fontSize, alignment, kNear);
        return;
    }
    // The inverse caption flips the RGB bits of the skin's base colour, so 0x202020 becomes
    // 0xDFDFDF. The mask clears the top byte, which the flip would otherwise set.
    const COLORREF colour = record.inverseCaption ? ~Skin().baseColour & 0xFFFFFF : record.itemTextColour;
    const FontObject* font = FontForText(record.fontName, static_cast<float>(record.fontSize), 0, kPixelUnit, text);
    const StringFormatObject* format = CachedFormat({.alignment = alignment, .lineAlignment = kNear});
    SolidBrushObject ink;
    // Nothing is drawn when the font, the format or the brush is missing.
    if (!font || !format || !ink.Create(ColorRefToArgb(colour))) return;
    g.DrawStringW(text, *font, ink, box, *format);
}

void DrawContent(GraphicsObject& g, const PictureButtonRecord& record, const PictureItem& item, const Cell& c) {
    // Items with option16 set keep itemMetric pixels free at the right, and their content centres
    // in the narrower width.
    const float w = item.option16 != 0 ? c.w - static_cast<float>(record.itemMetric) : c.w;
    if (item.caption.empty()) {
        // For an item with no caption, the picture is a centred square 70 % of the usable width.
        // With w = 50 and h = 60 that is side 35 at offsets 7.5 and 12.5.
        const float size = 0.7f * w;
        DrawPicture(g, item, c.x + (w - size) / 2, c.y + (c.h - size) / 2, size);
    } else if (item.value == 0) {
        // For value 0 the picture sits above a centred caption. Its side is the smaller of w − 4
        // and 80 % of the height left after one line of text. With w = 64, h = 60 and font size 12
        // this gives min(60, 38.4) = 38.4, a top margin of floor(3) = 3, and a caption starting at
        // y 44.4.
        const float s = std::min(w - 4, (c.h - static_cast<float>(record.fontSize)) * 0.8f);
        const float t = std::floor(0.05f * c.h);
        DrawPicture(g, item, c.x + (w - s) / 2, c.y + t, s);
        DrawCaption(g, record, item.caption, RectF(c.x, c.y + t + s + 3, w, c.h - s), kCentred);
    } else {
        // For other values the picture sits at the left at 80 % of the height, and the caption
        // begins 4 px past it, centred vertically by font size. The caption's width does not go
        // below zero.
        const float size = 0.8f * c.h;
        DrawPicture(g, item, c.x + 3, c.y + 0.1f * c.h, size);
        const float left = 3 + size + 4;
        DrawCaption(g, record, item.caption, RectF(c.x + left, c.y + (c.h - static_cast<float>(record.fontSize)) / 2,
                                                   std::max(0.0f, w - left), c.h), kNear);
    }
}

}  // namespace

void PaintItem(PictureButtonRecord& record, int number, GraphicsObject& graphics, const ItemLook& look) {
    const PictureItem* item = record.Item(number);
    if (!item) return;
    // Item numbers are 1-based and itemRects is indexed from 0.
    const RectF& rect = record.itemRects[static_cast<size_t>(number - 1)];
    const Cell cell{rect.X, rect.Y, rect.Width, rect.Height};
    // The item is lit when it has any highlight at all, and only then is its divider shown.
    const bool lit = look.hotAlpha.has_value() || look.pressed || item->selected;
    if (item->option16 != 0 && lit) DrawDivider(graphics, cell, item->dividerAt);
    // A pressed item also gets the selected frame, so pressing an item that is not selected draws
    // it as selected and pressed.
    if (item->selected || look.pressed) DrawSelectedLook(record.layers, graphics, cell, look.pressed);
    if (look.hotAlpha) {
        // The highlight alpha is clamped to 160, the highlight's full strength.
        const int alpha = std::clamp(*look.hotAlpha, 0, 160);
        if (item->value == 1) {
            DrawPlainHotLook(graphics, cell, alpha);
        } else {
            DrawHotLook(record.layers, graphics, cell, alpha);
        }
    }
    // The content is drawn last, on top of every look.
    DrawContent(graphics, record, *item, cell);
}

}  // namespace lumbra
