/*
 * Paints a registered toolbar onto a snapshot of its client area and copies the finished picture
 * to the window's frame DC. PaintToolbar reads each visible button through AskBelowSkin into
 * ToolbarButton values, then paints in three passes: faces, outlines and separators on one canvas;
 * icons with GDI straight onto the snapshot, the greyed ones through DrawGreyIcon; arrows and
 * captions on a second canvas. The entry's kept icons are checked against the image list once
 * before the icon pass, so icons made at earlier paints are reused.
 */
#include "controls/container/toolbar_painter.h"

#include "controls/common/arrow_pictures.h"
#include "controls/common/paint_layers.h"
#include "controls/common/scoped_snapshot.h"
#include "controls/container/toolbar_entry.h"
#include "controls/container/toolbar_icon.h"
#include "controls/container/toolbar_kept_icons.h"
#include "draw/color_convert.h"
#include "draw/face_for_text.h"
#include "draw/graphics_object.h"
#include "draw/pen_object.h"
#include "draw/solid_brush_object.h"
#include "draw/text_cache.h"
#include "skin/dib_canvas.h"
#include "skin/frame_dc.h"
#include "skin/kept_picture.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"
#include "skin/replaced_procedure.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace lumbra {
namespace {

constexpr std::uint32_t kShade = 0x64000000;      // black α100
constexpr std::uint32_t kLight = 0x96FFFFFF;      // white α150
constexpr std::uint32_t kWhite100 = 0x64FFFFFF;
constexpr int kWorldUnit = 0;
constexpr int kCentre = 1;
// Trailing spaces count; a caption wider than its button stays on one line instead of breaking.
constexpr int kCaptionFlags = 0x800 | 0x1000;
constexpr int kEllipsis = 3;
constexpr int kDropWidth = 12;

struct ToolbarButton {
    TBBUTTON info{};
    float x = 0, y = 0, w = 0, h = 0;
    bool list = false;
    bool hot = false;
    bool Pressed() const { return info.fsState & TBSTATE_PRESSED; }
    bool Checked() const { return info.fsState & TBSTATE_CHECKED; }
    // A disabled button and an indeterminate one both count as greyed, for the icon and the
    // caption alike.
    bool Greyed() const { return !(info.fsState & TBSTATE_ENABLED) || (info.fsState & TBSTATE_INDETERMINATE); }
    bool Separator() const { return info.fsStyle & BTNS_SEP; }
    bool DropDown() const { return info.fsStyle & (BTNS_DROPDOWN | BTNS_WHOLEDROPDOWN); }
};

void Line(GraphicsObject& g, std::uint32_t argb, float x1, float y1, float x2, float y2) {
    PenObject pen;
    if (pen.Create(argb, 1)) g.DrawLine(pen, x1, y1, x2, y2);
}

void PaintFace(GraphicsObject& g, const ToolbarButton& b, const PathObject& shape) {
    const float x = b.x, y = b.y, w = b.w, h = b.h;
    // Only pressed, checked and hot buttons get a face; pressed wins over checked, checked over
    // hot. The glow ratios leave a border: a 40×24 hot button gives 0.9 across and 0.75 down.
    if (b.Pressed()) {
        FillGradient(g, shape, PointF(x, y), PointF(x, y + h), 0x3C000000, kWhite100);
    } else if (b.Checked()) {
        FillSolid(g, shape, kWhite100);
        FillSolid(g, shape, Accent(16));
        FillCentreGlow(g, shape, kWhite100, Accent(80), (w - 4) / w, (h - 4) / h);
    } else if (b.hot) {
        FillSolid(g, shape, kWhite100);
        FillSolid(g, shape, Accent(10));
        FillCentreGlow(g, shape, 0x0AFFFFFF, Accent(60), (w - 4) / w, (h - 6) / h);
    }
}

void PaintOutline(GraphicsObject& g, const ToolbarButton& b, const PathObject& shape) {
    // Outlines go only round pressed, checked or hot buttons that are not separators; a drop-down
    // button also gets a split line kDropWidth in from its right edge, at 128 for a button at x
    // 100 of width 40.
    if (!(b.hot || b.Pressed() || b.Checked()) || b.Separator()) return;
    Stroke(g, shape, kShade);
    Stroke(g, RoundedPath(b.x + 1, b.y + 1, b.w - 2, b.h - 2, 5), 0x3CFFFFFF);
    if (b.DropDown()) {
        const float split = b.x + b.w - kDropWidth;
        Line(g, kShade, split, b.y + 3, split, b.y + b.h - 3);
        Line(g, kLight, split + 1, b.y + 3, split + 1, b.y + b.h - 3);
    }
}

// A separator that starts a wrapped row runs along the row; any other stands between buttons.
void PaintSeparator(GraphicsObject& g, const ToolbarButton& b, int index, float toolbarWidth) {
    // A wrapped row's first separator is told by an x under 10; the toolbar's first button, at
    // index 0, always takes the upright line.
    if (b.x < 10 && index > 0) {
        const float y = b.y + b.h - 5;
        Line(g, kShade, b.x + 3, y, b.x + toolbarWidth - 6, y);
        Line(g, kLight, b.x + 3, y + 1, b.x + toolbarWidth - 6, y + 1);
    } else {
        const float x = b.x + (b.w - 2) / 2;
        Line(g, kShade, x, b.y + 3, x, b.y + b.h - 3);
        Line(g, kLight, x + 1, b.y + 3, x + 1, b.y + b.h - 3);
    }
}

POINT IconPlace(const ToolbarButton& b, SIZE icon) {
    const int x = static_cast<int>(b.x), y = static_cast<int>(b.y), w = static_cast<int>(b.w);
    const int h = static_cast<int>(b.h);
    // In list style the icon sits 2 pixels in from the left and is centred vertically; otherwise
    // it is centred across and 2 below the top. A 40-wide button with a 16-wide icon places it at
    // x + 12, or at x + 7 when the arrow takes 10.
    if (b.list) return POINT{x + 2, y + (h - icon.cy) / 2};
    // An enabled drop-down button makes room for its arrow.
    if (b.DropDown() && (b.info.fsState & TBSTATE_ENABLED)) return POINT{x + (w - 10 - icon.cx) / 2, y + 2};
    return POINT{x + (w - icon.cx) / 2, y + 2};
}

bool ShowsIcon(const ToolbarButton& b) {
    // Only plain, check, check-group and drop-down kinds show an icon.
    const BYTE kind = b.info.fsStyle & (BTNS_SEP | BTNS_CHECK | BTNS_GROUP | BTNS_DROPDOWN);
    return kind == BTNS_BUTTON || kind == BTNS_CHECK || kind == BTNS_CHECKGROUP || b.DropDown();
}

void PaintIcon(HDC target, const ToolbarButton& b, HICON icon, SIZE size) {
    if (!icon || !ShowsIcon(b)) return;
    const POINT at = IconPlace(b, size);
    if (b.Greyed()) {
        DrawGreyIcon(target, at.x, at.y, icon, size, b.info.fsState);
    } else {
        DrawIconEx(target, at.x, at.y, icon, 0, 0, 0, nullptr, DI_NORMAL);
    }
}

void PaintDropArrow(GraphicsObject& g, const ToolbarButton& b) {
    if (!b.DropDown()) return;
    const KeptPicture arrow(ArrowDownPicture());
    if (!arrow.Ready()) return;
    // The arrow's left is 8 pixels in from the button's right edge, inside the kDropWidth strip,
    // and its top (h - 4) / 2 below the button's top.
    g.DrawImageRect(arrow.Picture(), b.x + b.w - 8, b.y + (b.h - 4) / 2, static_cast<float>(arrow.Width()),
                    static_cast<float>(arrow.Height()));
}

std::wstring ButtonText(HWND toolbar, const ToolbarEntry& entry, int command) {
    // The first query without a buffer gives the caption's length; the second fills a buffer one
    // longer, and the string is cut to the count copied.
    const auto length = AskBelowSkin(toolbar, &entry, TB_GETBUTTONTEXTW, static_cast<WPARAM>(command));
    if (length <= 0) return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const auto copied = AskBelowSkin(toolbar, &entry, TB_GETBUTTONTEXTW, static_cast<WPARAM>(command),
                                     reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

void PaintText(GraphicsObject& g, HWND toolbar, const ToolbarEntry& entry, const ToolbarButton& b, SIZE icon) {
    const std::wstring text = ButtonText(toolbar, entry, b.info.idCommand);
    if (text.empty()) return;
    // Greyed buttons write in mid grey; others use the low 24 bits of the window's text colour.
    const COLORREF colour = b.Greyed() ? 0x808080
                                       : static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(
                                             EngineProperty(toolbar, kPropTextColour))) & 0xFFFFFF;
    const FontObject* font =
        FontForText(entry.fontFace, static_cast<float>(entry.fontSize), entry.fontStyle, kWorldUnit, text);
    const StringFormatObject* format =
        CachedFormat({.flags = kCaptionFlags, .alignment = kCentre, .lineAlignment = kCentre, .trimming = kEllipsis});
    SolidBrushObject ink;
    if (!font || !format || !ink.Create(ColorRefToArgb(colour))) return;
    const auto iw = static_cast<float>(icon.cx), ih = static_cast<float>(icon.cy);
    // List style lays the caption right of the icon, otherwise under it; a button with no icon
    // size gets the whole button, and a drop-down button gives up kDropWidth on the right for the
    // arrow.
    RectF layout = b.list ? RectF(b.x + iw, b.y + 2, b.w - iw, b.h) : RectF(b.x, b.y + ih, b.w, b.h - ih);
    if (b.DropDown()) layout.Width -= kDropWidth;
    g.DrawStringW(text, *font, ink, layout, *format);
}

// A button as the toolbar reports it; false for a hidden one or one it cannot tell.
bool ReadButton(const ToolbarEntry& entry, int index, bool list, bool hot, ToolbarButton& b) {
    const HWND toolbar = entry.window;
    RECT rect{};
    // A button that fails either query or is hidden is left out of every pass.
    if (!AskBelowSkin(toolbar, &entry, TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&b.info)) ||
        !AskBelowSkin(toolbar, &entry, TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)) ||
        (b.info.fsState & TBSTATE_HIDDEN)) {
        return false;
    }
    b.x = static_cast<float>(rect.left);
    b.y = static_cast<float>(rect.top);
    b.w = static_cast<float>(rect.right - rect.left);
    b.h = static_cast<float>(rect.bottom - rect.top);
    b.list = list;
    b.hot = hot;
    return true;
}

// Every icon of an image list has the list's size.
SIZE ImageSize(HIMAGELIST images) {
    int cx = 0, cy = 0;
    if (!images || !ImageList_GetIconSize(images, &cx, &cy)) return SIZE{0, 0};
    return SIZE{cx, cy};
}

}  // namespace

// Buttons never overlap: their faces, then their icons, then their arrows and captions, each
// layer for all buttons on one surface.
void PaintToolbar(HWND toolbar) {
    ToolbarEntry* entry = ToolbarOf(toolbar);
    RECT client{};
    GetClientRect(toolbar, &client);
    // An unregistered window, or a snapshot that could not be made, paints nothing.
    const ScopedSnapshot snapshot(toolbar, client);
    if (!entry || !snapshot.Get()) return;
    const int count = static_cast<int>(AskBelowSkin(toolbar, entry, TB_BUTTONCOUNT));
    // TB_GETHOTITEM gives -1 when no button is hot, so i == hot then matches none.
    const int hot = static_cast<int>(AskBelowSkin(toolbar, entry, TB_GETHOTITEM));
    const bool list = (AskBelowSkin(toolbar, entry, TB_GETSTYLE) & TBSTYLE_LIST) != 0;
    const auto images = static_cast<HIMAGELIST>(EngineProperty(toolbar, kPropBackgroundBitmap));
    const SIZE imageSize = ImageSize(images);
    const int imageCount = images ? ImageList_GetImageCount(images) : 0;
    struct Shown {
        ToolbarButton button;
        int index;
        SIZE iconSize;
    };
    std::vector<Shown> buttons;
    for (int i = 0; i < count; ++i) {
        ToolbarButton b;
        if (!ReadButton(*entry, i, list, i == hot, b)) continue;
        // imageCount bounds iBitmap: a button whose index falls outside the list keeps an icon
        // size of 0, which skips its icon and lets its caption use the whole button.
        const bool hasIcon = b.info.iBitmap >= 0 && b.info.iBitmap < imageCount;
        buttons.push_back({b, i, hasIcon ? imageSize : SIZE{0, 0}});
    }
    {
        // Each canvas ends with its block, before the GDI icon pass and the final copy use the
        // same snapshot.
        DibCanvas canvas(snapshot.Get());
        GraphicsObject& g = canvas.Graphics();
        if (!canvas.Ready()) return;
        for (const Shown& shown : buttons) {
            const ToolbarButton& b = shown.button;
            const PathObject shape = RoundedPath(b.x, b.y, b.w, b.h, 5);
            PaintFace(g, b, shape);
            PaintOutline(g, b, shape);
            if (b.Separator()) PaintSeparator(g, b, shown.index, static_cast<float>(client.right));
        }
    }
    // Check runs before any Icon call, as KeptToolbarIcons needs, so a changed list drops the old
    // icons first.
    entry->icons.Check(images);
    for (const Shown& shown : buttons) {
        if (shown.iconSize.cx <= 0 || !ShowsIcon(shown.button)) continue;
        PaintIcon(snapshot.Get(), shown.button, entry->icons.Icon(shown.button.info.iBitmap), shown.iconSize);
    }
    {
        DibCanvas canvas(snapshot.Get());
        GraphicsObject& g = canvas.Graphics();
        if (!canvas.Ready()) return;
        for (const Shown& shown : buttons) {
            PaintDropArrow(g, shown.button);
            PaintText(g, toolbar, *entry, shown.button, shown.iconSize);
        }
    }
    // Only the finished snapshot reaches the window, in one copy.
    const FrameDC frame(toolbar, nullptr);
    BitBlt(frame.Get(), 0, 0, client.right, client.bottom, snapshot.Get(), 0, 0, SRCCOPY);
}

}  // namespace lumbra
