/*
 * Paints a tab control's page into a graphics object in three layers: the header strip, the page
 * shape with its gradient and picture (or a groove when the style is not a filled shape), then
 * picture items, text items and the optional outline. TabPageArea turns the header position and
 * strip size into the page rectangle, and every layer recomputes it from the same record and
 * client size, so the layers line up. PaintPageGround must run before PaintPageItems, because the
 * items and the outline are drawn over the ground. Each helper gives up quietly when a brush, pen
 * or path cannot be made.
 */
#include "controls/tab_skin/tab_page_painter.h"

#include "draw/color_convert.h"
#include "draw/graphics_object.h"
#include "draw/linear_gradient_brush_object.h"
#include "draw/path_object.h"
#include "draw/pen_object.h"
#include "draw/rounded_shapes.h"
#include "draw/solid_brush_object.h"
#include "draw/stretched_image.h"
#include "draw/texture_brush_object.h"
#include "skin/kept_picture.h"

namespace lumbra {
namespace {

// Passed to SetClipRect as the combine mode, so the fill that follows covers the client except the
// page rectangle.
constexpr int kClipExclude = 4;
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;
constexpr int kTileFlipXY = 3;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr std::uint8_t kInnerOutlineAlpha = 120;

// Clamps a stored alpha to 0..255: 300 gives 255 and -5 gives 0.
std::uint8_t Alpha(int alpha) { return static_cast<std::uint8_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha); }

// Rectangle and groove styles outline as a rectangle.
bool AddPageFigure(PathObject& path, int style, const RectF& rect, int corner) {
    // Returns the path call's result, and callers draw only when it succeeds; corner is used only
    // by the rounded style.
    switch (style) {
    case kPageRounded:
        return AddRoundedRectangle(path, rect.X, rect.Y, rect.Width, rect.Height, corner);
    case kPageEllipse:
        return path.AddEllipse(rect.X, rect.Y, rect.Width, rect.Height);
    default:
        return path.AddRectangle(rect.X, rect.Y, rect.Width, rect.Height);
    }
}

// The strip around or beside the page, in the header colour.
void PaintHeaderStrip(GraphicsObject& graphics, const TabSkinRecord& record, const RectF& page, SIZE client) {
    // With the page clipped out, filling the whole client leaves only the strip: one band for top,
    // bottom, left or right, a frame on all four sides for inset.
    SolidBrushObject brush;
    if (!brush.Create(ColorRefToArgb(record.headerColour, Alpha(record.headerAlpha)))) return;
    graphics.SetClipRect(page.X, page.Y, page.Width, page.Height, kClipExclude);
    graphics.FillRectangleI(brush, 0, 0, client.cx, client.cy);
    // Without the reset, every later fill would also skip the page.
    graphics.ResetClip();
}

// Modes 1-4 run left to right, top to bottom, right to left and bottom to top; 5 and 6 run
// across and down with the end colour peaking in the middle.
void FillGradient(GraphicsObject& graphics, const TabSkinRecord& record, const PathObject& page,
                  const RectF& area) {
    const int mode = record.gradientMode;
    // Mode 0 (no gradient) and any value outside 1..6 paint nothing.
    if (mode < 1 || mode > 6) return;
    std::uint32_t from = ColorRefToArgb(record.gradientStart, Alpha(record.gradientStartAlpha));
    std::uint32_t to = ColorRefToArgb(record.gradientEnd, Alpha(record.gradientEndAlpha));
    // Modes 3 and 4 reuse the directions of 1 and 2 with the colours swapped, so they run the
    // other way.
    if (mode == 3 || mode == 4) std::swap(from, to);
    // Modes 2, 4 and 6 run top to bottom; 1, 3 and 5 run across.
    const bool vertical = mode == 2 || mode == 4 || mode == 6;
    LinearGradientBrushObject brush;
    if (!brush.CreateFromRect(area, from, to, vertical ? kVertical : kHorizontal)) return;
    brush.SetWrapMode(kTileFlipXY);  // no seam of the far colour along the near edge
    // Centres the blend at the middle, so modes 5 and 6 change colour from both edges toward the
    // centre.
    if (mode >= 5) brush.SetBlendTriangularShape(0.5f, 0.5f);
    // Fills the path rather than the rectangle, so rounded and elliptic pages keep their shape.
    graphics.FillPath(brush, page);
}

// Centred means centred on the page, wherever the header strip puts it.
void DrawPicture(GraphicsObject& graphics, const TabSkinRecord& record, const PathObject& page, const RectF& area) {
    const KeptPicture kept(record.picture);
    // Nothing is drawn and no clip is set when the picture is not ready.
    if (!kept.Ready()) return;
    const BitmapObject& image = kept.Picture();
    const auto width = static_cast<float>(kept.Width());
    const auto height = static_cast<float>(kept.Height());
    // Clips to the page path so the picture keeps to rounded corners or the ellipse.
    graphics.SetClipPath(page);
    switch (record.pictureMode) {
    case kPictureRight:
        // Area X 0 and width 200 with a picture 50 wide gives x 150; a picture as wide as the area
        // or wider starts at the left edge.
        graphics.DrawImage(image, width < area.Width ? area.X + area.Width - width : area.X, area.Y);
        break;
    case kPictureCentred:
        // The offset is truncated to whole pixels: area 200 and picture 51 give (149)/2 = 74. A
        // larger picture gets a negative offset, and the clip trims it.
        graphics.DrawImageRect(image, area.X + static_cast<float>(static_cast<int>(area.Width - width) / 2),
                               area.Y + static_cast<float>(static_cast<int>(area.Height - height) / 2), width, height);
        break;
    case kPictureStretched:
        DrawImageStretched(graphics, image, area.X, area.Y, area.Width, area.Height);
        break;
    case kPictureTiled: {
        TextureBrushObject tiles;
        // Nothing is drawn when the texture brush cannot be made.
        if (tiles.Create(image)) graphics.FillRectangle(tiles, area.X, area.Y, area.Width, area.Height);
        break;
    }
    default:
        graphics.DrawImage(image, area.X, area.Y);
        break;
    }
    graphics.ResetClip();
}

void DrawLine(GraphicsObject& graphics, std::uint32_t argb, float x1, float y1, float x2, float y2) {
    PenObject pen;
    // A pen that cannot be made skips the line.
    if (pen.Create(argb, 1.0f)) graphics.DrawLine(pen, x1, y1, x2, y2);
}

// Horizontal groove draws across the client's middle; every other style that reaches here draws
// down it. Each draws a line in the groove colour beside a faint white one, inside a 4-pixel band.
void DrawGroove(GraphicsObject& graphics, const TabSkinRecord& record, SIZE client) {
    const auto w = static_cast<float>(client.cx);
    const auto h = static_cast<float>(client.cy);
    const std::uint32_t groove = ColorRefToArgb(record.grooveColour, 120);
    if (record.pageStyle == kPageHorizontalGroove) {
        // Integer halving: a client 101 high puts the groove at 50.
        const auto middle = static_cast<float>(client.cy / 2);
        graphics.SetClipRect(0, middle - 2, w, 4);
        DrawLine(graphics, groove, 0, middle, w, middle);
        DrawLine(graphics, ColorRefToArgb(kWhite, 100), 0, middle - 1, w, middle - 1);
    } else {
        const auto middle = static_cast<float>(client.cx / 2);
        graphics.SetClipRect(middle - 2, 0, 4, h);
        DrawLine(graphics, groove, middle, 0, middle, h);
        DrawLine(graphics, ColorRefToArgb(kWhite, 120), middle - 1, 0, middle - 1, h);
    }
    graphics.ResetClip();
}

void DrawOutline(GraphicsObject& graphics, const TabSkinRecord& record, const RectF& area) {
    PathObject outer, inner;
    PenObject dark, light;
    // Nothing is drawn unless both paths and both pens are made.
    if (!outer.Create() || !inner.Create() ||
        !dark.Create(ColorRefToArgb(record.outlineColour, Alpha(record.outlineAlpha)), 1.0f) ||
        !light.Create(ColorRefToArgb(kWhite, kInnerOutlineAlpha), 1.0f))
        return;
    // Area 0,0,100,50 gives an outer figure 0,0,99,49 and an inner one 1,1,97,47: a dark line with
    // a light line just inside it. The strip size doubles as the corner size.
    if (AddPageFigure(outer, record.pageStyle, RectF{area.X, area.Y, area.Width - 1, area.Height - 1},
                      record.stripSize))
        graphics.DrawPath(dark, outer);
    if (AddPageFigure(inner, record.pageStyle, RectF{area.X + 1, area.Y + 1, area.Width - 3, area.Height - 3},
                      record.stripSize))
        graphics.DrawPath(light, inner);
}

}  // namespace

// Client 200 x 100 with strip 6: top gives 0,6,200,94, inset gives 6,6,188,88. No header, or an
// unknown position, gives the whole client. Sizes are not clamped, so a strip wider than the
// client gives a negative size.
RectF TabPageArea(const TabSkinRecord& record, SIZE client) {
    const int s = record.stripSize;
    const int w = client.cx;
    const int h = client.cy;
    Rect page{0, 0, w, h};
    switch (record.headerPosition) {
    case kHeaderTop: page = Rect{0, s, w, h - s}; break;
    case kHeaderBottom: page = Rect{0, 0, w, h - s}; break;
    case kHeaderLeft: page = Rect{s, 0, w - s, h}; break;
    case kHeaderRight: page = Rect{0, 0, w - s, h}; break;
    case kHeaderInset: page = Rect{s, s, w - 2 * s, h - 2 * s}; break;
    default: break;
    }
    return RectF{static_cast<float>(page.X), static_cast<float>(page.Y), static_cast<float>(page.Width),
                 static_cast<float>(page.Height)};
}

void PaintPageGround(GraphicsObject& graphics, const TabSkinRecord& record, SIZE client) {
    const RectF area = TabPageArea(record, client);
    // A position TabPageArea does not know yields the whole client, which the clip then excludes
    // entirely.
    if (record.headerPosition != kNoHeader) PaintHeaderStrip(graphics, record, area, client);
    const bool filled = record.pageStyle == kPageRectangle || record.pageStyle == kPageRounded ||
                        record.pageStyle == kPageEllipse;
    PathObject page;
    // The picture is drawn after the gradient, so it lies over it; neither is drawn if the path
    // fails.
    if (filled && page.Create() && AddPageFigure(page, record.pageStyle, area, record.stripSize)) {
        FillGradient(graphics, record, page, area);
        DrawPicture(graphics, record, page, area);
    }
    // Grooves span the whole client, not only the page area.
    if (!filled) DrawGroove(graphics, record, client);
}

void PaintPageItems(GraphicsObject& graphics, const TabSkinRecord& record, SIZE client) {
    // Picture items go first, then text items over them, then the outline over everything.
    for (const TabPictureItem& item : record.pictureItems) DrawPictureItem(graphics, item);
    for (const TabTextItem& item : record.textItems) DrawTextItem(graphics, item, client);
    if (record.outline) DrawOutline(graphics, record, TabPageArea(record, client));
}

void PaintTabPage(GraphicsObject& graphics, const TabSkinRecord& record, SIZE client) {
    // The ground must come first, since the items are drawn over it.
    PaintPageGround(graphics, record, client);
    PaintPageItems(graphics, record, client);
}

}  // namespace lumbra
