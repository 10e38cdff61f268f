/*
 * Implements ItemLayers. Prepare paints the rim and glow for one cell size into premultiplied
 * bitmaps, using FillFromCentre's path-gradient fill for both. DrawRim and DrawGlow then draw the
 * chosen bitmap through a colour matrix that scales its alpha. The bitmaps are repainted only when
 * the cell size changes or the rim is missing, so the steps of a fade at a steady size cost only a
 * scaled copy.
 */
#include "controls/picture_button/picture_item_layers.h"

#include "controls/common/paint_layers.h"
#include "draw/graphics_object.h"
#include "draw/path_gradient_brush_object.h"

#include <memory>
#include <optional>

namespace lumbra {
namespace {

constexpr int kPremultipliedArgb = 0xE200B;
constexpr int kPixelUnit = 2;
constexpr int kIntersect = 1;
constexpr int kXor = 3;
constexpr int kCorner = 5;
constexpr std::uint32_t kClearWhite = 0x00FFFFFF;

// Fills path with a gradient that runs from centre at the middle to transparent white at the
// outline, and that one surround colour serves every point of the outline. centrePoint moves the
// middle away from the path's default, and a positive focus keeps the centre colour solid over
// that fraction of the path before it fades.
void FillFromCentre(GraphicsObject& g, const PathObject& path, std::uint32_t centre, std::optional<PointF> centrePoint,
                    float focus) {
    PathGradientBrushObject brush;
    // If the brush cannot be made nothing is drawn, and the layer stays transparent there.
    if (!brush.CreateFromPath(path)) return;
    int count = 1;
    brush.SetCenterColor(centre);
    brush.SetSurroundColors({&kClearWhite, 1}, &count);
    if (centrePoint) brush.SetCenterPoint(*centrePoint);
    if (focus > 0) brush.SetFocusScales(focus, focus);
    g.FillPath(brush, path);
}

bool PaintRim(BitmapObject& layer, float w, float h) {
    GraphicsObject g;
    if (!g.CreateFromImage(layer)) return false;
    // The outer outline reaches y = h + 2 while the inner one stops at h − 1, so the rim is widest
    // below the cell. The bitmap's four extra rows hold it.
    const PathObject outer = RoundedPath(0, 0, w - 1, h + 2, 8);
    const PathObject inner = RoundedPath(0, 0, w - 1, h - 1, kCorner);
    // Intersect and then Xor leave a clip that is the band inside the outer outline and outside
    // the inner one, so the fill never covers the cell itself.
    g.SetClipPath(outer, kIntersect);
    g.SetClipPath(inner, kXor);
    // Focus 0.8 keeps the black solid over most of the band and fades it only near the outer edge.
    FillFromCentre(g, outer, 0xFF000000, std::nullopt, 0.8f);
    return true;
}

bool PaintGlow(BitmapObject& layer, float w, float h) {
    GraphicsObject g;
    PathObject glow;
    // The arc is the upper half of an ellipse whose box starts at 0.65 h and is 0.65 h tall,
    // closed by its chord at 0.975 h. This gives a dome over the cell's bottom: with h = 40 it
    // runs from y 26 to 39.
    if (!g.CreateFromImage(layer) || !glow.Create() || !glow.AddArc(1, 0.65f * h, w - 3, 0.65f * h, 180, 180) ||
        !glow.CloseFigure()) {
        return false;
    }
    // With the centre point on the bottom edge, the white is strongest there and fades upward and
    // outward.
    FillFromCentre(g, glow, 0xFFFFFFFF, PointF(w / 2, h), 0);
    return true;
}

// Lets unique_ptr free the image attributes through GDI+ on every return path, including the early
// ones.
struct AttributesDeleter {
    void operator()(Gdiplus::GpImageAttributes* attributes) const { gdip::GdipDisposeImageAttributes(attributes); }
};
using ScopedAttributes = std::unique_ptr<Gdiplus::GpImageAttributes, AttributesDeleter>;

// Attributes that scale every pixel's alpha, and so its premultiplied colour, by alpha / 255.
ScopedAttributes AlphaScale(std::uint8_t alpha) {
    Gdiplus::GpImageAttributes* made = nullptr;
    if (gdip::GdipCreateImageAttributes(&made) != Gdiplus::Ok) return nullptr;
    ScopedAttributes attributes(made);
    Gdiplus::ColorMatrix matrix{};
    // Starts from the identity matrix so that the colour channels pass unchanged, and only alpha
    // gets the factor. For example, alpha 128 gives 0.502 and halves a pixel of alpha 255.
    for (int i = 0; i < 5; ++i) matrix.m[i][i] = 1;
    matrix.m[3][3] = static_cast<float>(alpha) / 255;
    // TRUE turns the matrix on. On failure the unique_ptr frees the partly set attributes.
    if (gdip::GdipSetImageAttributesColorMatrix(attributes.get(), Gdiplus::ColorAdjustTypeDefault, TRUE, &matrix,
                                                nullptr, Gdiplus::ColorMatrixFlagsDefault) != Gdiplus::Ok) {
        return nullptr;
    }
    return attributes;
}

void DrawScaled(GraphicsObject& g, const BitmapObject& layer, int x, int y, std::uint8_t alpha) {
    // A layer with no bitmap, or an alpha of 0, draws nothing, and no attributes are made for it.
    if (!layer.GetNativeHandle() || alpha == 0) return;
    const ScopedAttributes attributes = AlphaScale(alpha);
    if (!attributes) return;
    const int w = layer.GetWidth(), h = layer.GetHeight();
    // The source and destination rectangles are the same size, so the layer is copied one to one
    // in pixels and only its alpha changes.
    g.DrawImageRectRectI(layer, x, y, w, h, 0, 0, w, h, kPixelUnit, attributes.get());
}

}  // namespace

bool ItemLayers::Prepare(int cellWidth, int cellHeight) {
    // The layers are repainted only when the size has changed or the rim was never made. Both
    // layers are always disposed together, so a rim that exists means a glow exists too.
    if (cellWidth == cellWidth_ && cellHeight == cellHeight_ && rim_.GetNativeHandle()) return true;
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    const auto w = static_cast<float>(cellWidth), h = static_cast<float>(cellHeight);
    // The chain stops at its first failure, and a zero or negative size fails before any bitmap is
    // made. The rim is one column wider and four rows taller than the cell, and the glow one row
    // taller.
    const bool made = cellWidth > 0 && cellHeight > 0 && rim_.CreateBitmap(cellWidth + 1, cellHeight + 4, kPremultipliedArgb) &&
                      glow_.CreateBitmap(cellWidth, cellHeight + 1, kPremultipliedArgb) && PaintRim(rim_, w, h) &&
                      PaintGlow(glow_, w, h);
    // Both layers are disposed so that half a pair is never drawn. The new size stays stored, and
    // because the rim is now missing the next call retries.
    if (!made) {
        rim_.Dispose();
        glow_.Dispose();
    }
    return made;
}

void ItemLayers::DrawRim(GraphicsObject& graphics, int x, int y, int cellWidth, int cellHeight, std::uint8_t alpha) {
    // Nothing is drawn when the layers cannot be made for this size.
    if (Prepare(cellWidth, cellHeight)) DrawScaled(graphics, rim_, x, y, alpha);
}

void ItemLayers::DrawGlow(GraphicsObject& graphics, int x, int y, int cellWidth, int cellHeight, std::uint8_t alpha) {
    if (Prepare(cellWidth, cellHeight)) DrawScaled(graphics, glow_, x, y, alpha);
}

}  // namespace lumbra
