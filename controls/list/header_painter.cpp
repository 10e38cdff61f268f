/*
 * Paints a column header's items over a snapshot of the background behind the header, and finds
 * which item lies under the mouse. PaintItems reads every item through AskBelowSkin, numbers the
 * items from 1, and builds a fingerprint of everything their look depends on. When the entry's
 * KeptLook holds a picture with that fingerprint, the picture is copied out. Otherwise the items
 * are drawn on a fresh snapshot with PaintItem, copied to the target and kept for the next paint.
 * PaintGround lays each item's backgrounds and divider, and PaintIconAndText its icon and clipped
 * text, both in the item's own coordinates.
 */
#include "controls/list/header_painter.h"

#include "controls/common/paint_layers.h"
#include "controls/list/list_entry.h"
#include "skin/kept_look.h"
#include "controls/common/scoped_snapshot.h"
#include "controls/common/text_width.h"
#include "draw/bitmap_object.h"
#include "draw/face_for_text.h"
#include "draw/gdi_handles.h"
#include "draw/graphics_object.h"
#include "draw/linear_gradient_brush_object.h"
#include "draw/pen_object.h"
#include "draw/solid_brush_object.h"
#include "draw/text_cache.h"
#include "skin/apply_window_skin.h"
#include "skin/background_snapshot.h"
#include "skin/dib_canvas.h"
#include "skin/skin_settings.h"
#include "skin/replaced_procedure.h"

#include <commctrl.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lumbra {
namespace {

// These are the pixels at each side of an item that HeaderItemAt leaves to the dividers: for an
// item from 100 to 200, x from 105 to 195 is that item and x = 102 is none.
constexpr int kDividerZone = 5;
constexpr int kUnitWorld = 0;
constexpr int kTrimEllipsisCharacter = 3;

// One item as read from the header; rect is in header client coordinates.
struct HeaderItem {
    RECT rect{};
    std::wstring text;
    int format = 0;
    int image = 0;
};

// Reads item index (0-based) through AskBelowSkin. When HDM_GETITEMW fails, the item keeps an
// empty text, format 0 and image 0, so it paints left-aligned with no icon; the buffer holds at
// most 259 characters plus the terminator.
HeaderItem ReadItem(const HeaderEntry& entry, int index) {
    const HWND header = entry.window;
    HeaderItem item;
    AskBelowSkin(header, &entry, HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item.rect));
    wchar_t text[260] = {};
    HDITEMW read{};
    read.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_LPARAM | HDI_BITMAP | HDI_IMAGE;
    read.pszText = text;
    read.cchTextMax = static_cast<int>(std::size(text));
    if (AskBelowSkin(header, &entry, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&read))) {
        // pszText is read as returned, and null is taken as an empty text.
        item.text = read.pszText ? read.pszText : L"";
        item.format = read.fmt;
        item.image = read.iImage;
    }
    return item;
}

// The last item of a list view's header is painted up to the list's right edge.
int PaintedWidth(HWND header, const RECT& item, bool last) {
    const int width = item.right - item.left;
    const HWND parent = GetParent(header);
    // Only the last item of a header whose parent is a list view is stretched; every other item
    // keeps its own width.
    if (!last || !parent || ClassNameOf(parent) != WC_LISTVIEWW) return width;
    RECT client{};
    GetClientRect(parent, &client);
    // The item is stretched only when the list reaches past it: an item from 300 to 400 under a
    // list 520 wide paints 220 pixels, while a list 380 wide leaves it at 100.
    return client.right > item.right ? client.right - item.left : width;
}

// With the overlay enabled, the layer is white with the low byte of controlOverlayAlpha as its
// alpha; otherwise it is opaque white.
std::uint32_t WhiteLayer() {
    return Skin().controlOverlayEnabled ? static_cast<std::uint32_t>(Skin().controlOverlayAlpha & 0xFF) << 24 | 0xFFFFFFu
                                        : 0xFFFFFFFFu;
}

// Fills a band from x 0 to width with a vertical gradient from topArgb to bottomArgb; nothing is
// drawn when the brush cannot be made.
void FillVertical(GraphicsObject& g, float width, float top, float height, std::uint32_t topArgb,
                  std::uint32_t bottomArgb) {
    LinearGradientBrushObject brush;
    if (brush.CreateFromPoints(PointF(0, top), PointF(0, top + height), topArgb, bottomArgb)) {
        g.FillRectangle(brush, 0, top, width, height);
    }
}

// Draws a one-pixel vertical line at x, coloured by a vertical gradient; nothing is drawn when the
// brush or the pen cannot be made.
void DrawDivider(GraphicsObject& g, float x, float top, float height) {
    LinearGradientBrushObject brush;
    PenObject pen;
    if (brush.CreateFromPoints(PointF(x, top), PointF(x, top + height), 0x3C000000, 0x32FFFFFF) &&
        pen.CreateWithBrush(brush, 1)) {
        g.DrawLine(pen, x, top, x, top + height);
    }
}

// Where the icon-and-text block starts, by the item's alignment.
int BlockStart(int format, int width, int iconWidth, int textWidth, int margin) {
    // The block is crowded when icon, margin and text do not fit the width; a crowded right or
    // centred block falls back to the left margin.
    const bool crowded = iconWidth + margin + textWidth >= width;
    // With width 100, icon 16, text 50 and margin 4 the block is not crowded (70 < 100), so a
    // right-aligned block starts at 100 - 16 - 50 = 34 and a centred one at (100 - 16 - 4 - 50) /
    // 2 = 15.
    if (format & HDF_RIGHT) return crowded ? margin : width - iconWidth - textWidth;
    if (format & HDF_CENTER) return crowded ? margin : (width - iconWidth - margin - textWidth) / 2;
    return margin;
}

// Hot means under the mouse and pressed means under the left button; PaintItems sets either only
// on a header with buttons.
struct ItemLook {
    bool hot = false;
    bool pressed = false;
};

// The item's backgrounds and its divider, in the item's own coordinates.
void PaintGround(GraphicsObject& g, const HeaderEntry& entry, float width, float paintedWidth, float top,
                 float height, ItemLook look) {
    // A layer without alpha changes no pixel.
    SolidBrushObject white;
    // The white layer goes first, under the gradients, and spans the full painted width.
    if ((WhiteLayer() >> 24) != 0 && white.Create(WhiteLayer())) g.FillRectangle(white, 0, top, paintedWidth, height);
    // The base gradient spans the whole painted width, so a stretched last item carries it to the
    // list's edge.
    if (entry.hasButtons) {
        FillVertical(g, paintedWidth, top, height, 0x50FFFFFF, Accent(120));
    } else {
        FillVertical(g, paintedWidth, top, height, Accent(60), Accent(10));
    }
    // The hot and pressed shades cover only the item's own width and lie over the base; the
    // divider drawn after them marks the item's right edge at width - 1.
    if (look.hot) FillVertical(g, width, top, height, Accent(60), 0x1E000000);
    if (look.pressed) FillVertical(g, width, top, height, 0x1E000000, 0x78FFFFFF);
    DrawDivider(g, width - 1, top, height);
}

// The icon (from the header's image list, which stays its owner's) and the text after it.
void PaintIconAndText(GraphicsObject& g, HIMAGELIST images, const HeaderEntry& entry, const HeaderItem& item,
                      int width, int height, int margin) {
    // ImageList_GetIcon makes a new icon, which is destroyed once its bitmap has been drawn.
    // Without HDF_IMAGE or an image list there is no icon, and the block is placed with an icon
    // width of 0.
    const HICON icon =
        (item.format & HDF_IMAGE) && images ? ImageList_GetIcon(images, item.image, ILD_TRANSPARENT) : nullptr;
    BitmapObject picture;
    if (icon) picture.CreateFromHICON(icon);
    // A bitmap that failed to load counts as no icon, with width and height 0.
    const int iconWidth = picture.GetNativeHandle() ? picture.GetWidth() : 0;
    const int iconHeight = picture.GetNativeHandle() ? picture.GetHeight() : 0;
    const int textWidth = MeasureTextWidth(item.text, entry.fontFace, entry.fontSize, entry.fontStyle);
    const int x = BlockStart(item.format, width, iconWidth, textWidth, margin);
    // The icon sits at the block's start, centred vertically in the item.
    if (iconWidth > 0) g.DrawImage(picture, static_cast<float>(x), static_cast<float>(height - iconHeight) / 2);
    if (icon) DestroyIcon(icon);

    // With no face set, the item shows only its icon.
    if (entry.fontFace.empty()) return;
    const FontObject* font =
        FontForText(entry.fontFace, static_cast<float>(entry.fontSize), entry.fontStyle, kUnitWorld, item.text);
    const StringFormatObject* format = CachedFormat({.trimming = kTrimEllipsisCharacter});
    SolidBrushObject ink;
    if (!font || !format || !ink.Create(0xFF000000)) return;
    // The text box starts right after the icon and is narrowed by the icon and both margins; the
    // cached format's trimming cuts whatever does not fit.
    const RectF box(static_cast<float>(x + iconWidth), 0, static_cast<float>(width - iconWidth - 2 * margin),
                    static_cast<float>(height));
    g.DrawStringW(item.text, *font, ink, box, *format);
}

// What the header's paint reads once for all its items.
struct HeaderPaint {
    // Borrowed from the caller; a HeaderPaint lives only within one PaintItems call.
    const HeaderEntry& entry;
    HIMAGELIST images;
    int margin;
};

// In the item's own coordinates, clipped to it.
void PaintItem(GraphicsObject& g, const HeaderPaint& paint, const HeaderItem& item, int paintedWidth, ItemLook look) {
    const RECT& r = item.rect;
    const int w = r.right - r.left, h = r.bottom - r.top;
    // Each item resets the transform and clip left by the item before it; the clip keeps a
    // stretched item's extra width and nothing past it.
    g.ResetTransform();
    g.TranslateTransform(static_cast<float>(r.left), static_cast<float>(r.top));
    g.SetClipRectI(0, 0, paintedWidth, h);
    PaintGround(g, paint.entry, static_cast<float>(w), static_cast<float>(paintedWidth), static_cast<float>(r.top),
                static_cast<float>(h), look);
    PaintIconAndText(g, paint.images, paint.entry, item, w, h, paint.margin);
    g.ResetClip();
}

// All items on one snapshot of the strip they cover, copied to target at once.
struct Placed {
    HeaderItem item;
    // The width actually painted and copied; it exceeds the rect's width only for a stretched last
    // item.
    int paintedWidth;
    int number;  // 1-based, as hotItem and pressedItem count
    ItemLook look;
};

// Everything the header's look is made of: the background behind it, its items and states, the
// accent, the layer and the font.
std::vector<std::uint32_t> LookPrint(HWND header, const HeaderPaint& paint, const std::vector<Placed>& items,
                                     const RECT& strip) {
    // The print starts from the background behind the strip; when that yields nothing, the print
    // stays empty and nothing else is added.
    std::vector<std::uint32_t> print = BackgroundFingerprint(header, RECT{0, 0, strip.right, strip.bottom});
    if (print.empty()) return print;
    const auto u = [](auto value) { return static_cast<std::uint32_t>(value); };
    const HeaderEntry& entry = paint.entry;
    // The image list's handle and image count stand in for the icons, which are not read here.
    print.insert(print.end(), {Accent(255), WhiteLayer(), u(entry.hasButtons), u(entry.fontSize), u(entry.fontStyle),
                               u(paint.margin), u(reinterpret_cast<std::uintptr_t>(paint.images)),
                               u(paint.images ? ImageList_GetImageCount(paint.images) : 0)});
    AddToPrint(print, entry.fontFace);
    // Each item adds its place, painted width, format, image, states and text, so a change to any
    // one item gives a different print.
    for (const Placed& placed : items) {
        AddToPrint(print, placed.item.rect);
        print.insert(print.end(), {u(placed.paintedWidth), u(placed.item.format), u(placed.item.image),
                                   u(placed.look.hot), u(placed.look.pressed)});
        AddToPrint(print, placed.item.text);
    }
    return print;
}

// All items on one snapshot of the strip they cover, copied to target at once; painted again only
// when something of their look has changed.
void PaintItems(HWND header, HeaderEntry& entry, HDC target) {
    const auto count = static_cast<int>(AskBelowSkin(header, &entry, HDM_GETITEMCOUNT));
    const HeaderPaint paint{entry, reinterpret_cast<HIMAGELIST>(AskBelowSkin(header, &entry, HDM_GETIMAGELIST)),
                            static_cast<int>(AskBelowSkin(header, &entry, HDM_GETBITMAPMARGIN))};
    std::vector<Placed> items;
    RECT strip{};
    // Items are numbered from 1, as hotItem and pressedItem count them, while the header's own
    // messages take i - 1.
    for (int i = 1; i <= count; ++i) {
        HeaderItem item = ReadItem(entry, i - 1);
        const int paintedWidth = PaintedWidth(header, item.rect, i == count);
        const RECT painted{item.rect.left, item.rect.top, item.rect.left + paintedWidth, item.rect.bottom};
        // Items with no width or no height are left out of both the strip and the copy.
        if (paintedWidth <= 0 || painted.bottom <= painted.top) continue;
        UnionRect(&strip, &strip, &painted);
        // Hot needs the header hot, with buttons, and this item under the mouse; pressed needs
        // buttons and this item under the press.
        const ItemLook look{entry.hot && entry.hasButtons && i == entry.hotItem, entry.hasButtons && i == entry.pressedItem};
        items.push_back({std::move(item), paintedWidth, i, look});
    }
    if (IsRectEmpty(&strip)) return;
    // Copies each item's painted rectangle from picture to target at the same place; the rest of
    // the picture is not copied.
    const auto present = [&](HDC picture) {
        for (const Placed& placed : items) {
            const RECT& r = placed.item.rect;
            BitBlt(target, r.left, r.top, placed.paintedWidth, r.bottom - r.top, picture, r.left, r.top, SRCCOPY);
        }
    };
    std::vector<std::uint32_t> print = LookPrint(header, paint, items, strip);
    // An unchanged look is copied from the kept picture without any drawing.
    if (const HDC kept = entry.look.Matching(print)) {
        present(kept);
        return;
    }
    // The snapshot starts at the header's origin, so items keep their own coordinates on it.
    const ScopedSnapshot snapshot(header, RECT{0, 0, strip.right, strip.bottom});
    if (!snapshot) return;
    {
        DibCanvas canvas(snapshot.Get());
        // A snapshot that cannot be drawn on leaves the header unpainted.
        if (!canvas.Ready()) return;
        for (const Placed& placed : items) PaintItem(canvas.Graphics(), paint, placed.item, placed.paintedWidth, placed.look);
    }
    present(snapshot.Get());
    // The picture is kept with its size and print, so the next paint with the same look only
    // copies.
    entry.look.Keep(snapshot.Get(), strip.right, strip.bottom, std::move(print));
}

}  // namespace

// With a dc given, as under WM_PAINT, the items are painted into it; with null, the header's
// window DC is taken for a repaint outside the paint cycle.
void PaintHeader(int skinIndex, int number, HDC dc) {
    HeaderEntry* entry = HeaderAt(skinIndex, number);
    // An unknown header paints nothing.
    if (!entry) return;
    if (dc) {
        PaintItems(entry->window, *entry, dc);
        return;
    }
    const WindowDC own(entry->window);
    if (own.Get()) PaintItems(entry->window, *entry, own.Get());
}

int HeaderItemAt(int skinIndex, int number, LPARAM lParam) {
    const HeaderEntry* entry = HeaderAt(skinIndex, number);
    if (!entry) return 0;
    // The low word is read as signed, so a position left of the header comes out negative and
    // matches no item.
    const int x = static_cast<short>(LOWORD(lParam));
    const auto count = static_cast<int>(AskBelowSkin(entry->window, entry, HDM_GETITEMCOUNT));
    // Items are walked in index order, and the first one whose inner span holds x is returned.
    for (int i = 1; i <= count; ++i) {
        RECT r{};
        AskBelowSkin(entry->window, entry, HDM_GETITEMRECT, static_cast<WPARAM>(i - 1), reinterpret_cast<LPARAM>(&r));
        if (r.left + kDividerZone <= x && x <= r.right - kDividerZone) return i;
    }
    return 0;
}

}  // namespace lumbra
