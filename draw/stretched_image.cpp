/*
 * Draws the whole source picture into the target rectangle through the image attributes made by
 * the local EdgeAttributes. A new set is made for each draw and released when the draw ends.
 */
#include "draw/stretched_image.h"

#include "draw/gdip.h"
#include "draw/graphics_object.h"
#include "draw/image_object.h"

namespace lumbra {
namespace {

constexpr int kPixelUnit = 2;

// Mirrored tiling: the pixels sampled beyond the edge are the edge's own.
class EdgeAttributes : public DrawingObject<Gdiplus::GpImageAttributes, gdip::GdipDisposeImageAttributes> {
public:
    EdgeAttributes() {
        Gdiplus::GpImageAttributes* made = nullptr;
        // If creation fails, the object holds no handle and the draw gets null attributes.
        if (gdip::GdipCreateImageAttributes(&made) != Gdiplus::Ok) return;
        SetNativeHandle(made);
        gdip::GdipSetImageAttributesWrapMode(made, Gdiplus::WrapModeTileFlipXY, 0, FALSE);
    }
};

}  // namespace

bool DrawImageStretched(GraphicsObject& graphics, const ImageObject& image, float x, float y, float width,
                        float height) {
    const EdgeAttributes attributes;
    // The source rectangle is the full picture, given in the units of kPixelUnit.
    return graphics.DrawImageRectRect(image, x, y, width, height, 0, 0, static_cast<float>(image.GetWidth()),
                                      static_cast<float>(image.GetHeight()), kPixelUnit,
                                      attributes.GetNativeHandle());
}

}  // namespace lumbra
