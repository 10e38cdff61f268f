/*
 * Paints a skinned window's frame background and keeps one copy per window for reuse.
 * DrawFrameBackground clears the surface to magenta, then fills a rounded rectangle with corner 4
 * and draws a placed picture and an optional title gloss, all clipped to that shape.
 * PaintFrameBackground redraws into the record's backgroundCache only when the size or the shared
 * theme generation differs, then copies it into the back buffer. ForgetFrameBackgrounds raises
 * that generation, so each window redraws on its next paint.
 */
#include "skin/frame_background.h"

#include "draw/bitmap_object.h"
#include "draw/color_convert.h"
#include "draw/graphics_object.h"
#include "draw/path_object.h"
#include "draw/rounded_shapes.h"
#include "draw/solid_brush_object.h"
#include "skin/skin_settings.h"
#include "skin/vertical_gradient.h"

#include <atomic>

namespace lumbra {
namespace {

constexpr std::uint32_t kMagenta = 0xFFFF00FF;
constexpr int kInterpolationHighQualityBicubic = 7;
constexpr int kRotateNoneFlipX = 4;

// Starts at 1 so that a record's 0 never matches.
std::atomic<unsigned> gThemeGeneration{1};

// The picture repeated across the width, every second copy mirrored, as high as the picture.
void DrawMirroredStrip(GraphicsObject& graphics, ImageObject& picture, int width) {
    const int pw = picture.GetWidth(), ph = picture.GetHeight();
    BitmapObject strip;
    GraphicsObject stripGraphics;
    // A zero-width picture would never advance x in the loop below, so nothing is drawn.
    if (pw <= 0 || !strip.CreateBitmap(width, ph) || !stripGraphics.CreateFromImage(strip)) return;
    // For width 250 and a 100-pixel picture, copies land at 0, 100 and 200; the second is
    // mirrored, and the third, flipped back, is cut off by the strip's edge.
    for (int x = 0; x < width; x += pw) {
        stripGraphics.DrawImageRectI(picture, x, 0, pw, ph);
        picture.RotateFlip(kRotateNoneFlipX);
    }
    stripGraphics.Dispose();
    graphics.DrawImageRectI(strip, 0, 0, width, ph);
}

void DrawPlacedPicture(GraphicsObject& graphics, const ByteBuffer& bytes, int mode, int width, int height) {
    ImageObject picture;
    if (!picture.LoadFromBytes(bytes)) return;
    // Placed at their own size in pixels, whatever resolution the file claims.
    const int pw = picture.GetWidth(), ph = picture.GetHeight();
    switch (mode) {
    case 0: graphics.DrawImageRectI(picture, 0, 0, pw, ph); break;
    case 1: graphics.DrawImageRectI(picture, width - pw, 0, pw, ph); break;
    // Centred: width 300 and a 100-pixel picture give x = 100; a picture larger than the window
    // gets a negative offset and is clipped on both sides.
    case 2: graphics.DrawImageRectI(picture, (width - pw) / 2, (height - ph) / 2, pw, ph); break;
    case 3:
        // Only the stretched mode resamples, so only it sets the interpolation mode.
        graphics.SetInterpolationMode(kInterpolationHighQualityBicubic);
        graphics.DrawImageRectI(picture, 0, 0, width, height);
        break;
    case 4: DrawMirroredStrip(graphics, picture, width); break;
    default: break;
    }
}

bool MakeFrameShape(PathObject& shape, int width, int height) {
    return shape.Create() && AddRoundedRectangle(shape, 0, 0, static_cast<float>(width), static_cast<float>(height), 4);
}

}  // namespace

bool ClipToFrameShape(GraphicsObject& graphics, int width, int height) {
    PathObject shape;
    return MakeFrameShape(shape, width, height) && graphics.SetClipPath(shape);
}

void DrawFrameBackground(HDC dc, const SkinWindowRecord& record, int width, int height) {
    const SkinSettings& skin = Skin();
    GraphicsObject graphics;
    if (!graphics.CreateFromHdc(dc)) return;
    graphics.Clear(kMagenta);
    PathObject shape;
    // Fill, picture and gloss all stay inside the rounded rectangle; the magenta outside it
    // remains.
    MakeFrameShape(shape, width, height);
    graphics.SetClipPath(shape);

    const bool ownPicture = !record.picture.empty();
    SolidBrushObject fill;
    fill.Create(ColorRefToArgb(ownPicture ? record.pictureColour : skin.baseColour));
    graphics.FillPath(fill, shape);
    // A window's own picture brings its own colour and mode; without one, the skin's base colour,
    // theme picture and theme mode apply.
    const ByteBuffer& picture = ownPicture ? record.picture : skin.themePicture;
    if (!picture.empty()) {
        DrawPlacedPicture(graphics, picture, ownPicture ? record.pictureMode : skin.themePictureMode, width, height);
    }
    if (record.titleGloss) {
        LinearGradientBrushObject gloss;
        const auto band = static_cast<float>(record.titleHeight);
        if (MakeVerticalGradient(gloss, 0, band, 0x96FFFFFF, 0x00FFFFFF)) {
            graphics.FillRectangle(gloss, 0, 0, static_cast<float>(width), band);
        }
    }
}

void PaintFrameBackground(SkinWindowRecord& record, int width, int height) {
    BufferSurface& kept = record.backgroundCache;
    const unsigned theme = gThemeGeneration.load();
    const bool current = kept && kept.Width() == width && kept.Height() == height && record.backgroundTheme == theme;
    if (!current) {
        // Cleared first, so a failed resize leaves the record stale and the next paint tries
        // again.
        record.backgroundTheme = 0;
        if (!kept.Resize(width, height)) {
            // No room for a second copy: paint straight into the back buffer.
            kept.Reset();
            DrawFrameBackground(record.back.Dc(), record, width, height);
            return;
        }
        DrawFrameBackground(kept.Dc(), record, width, height);
        record.backgroundTheme = theme;
    }
    BitBlt(record.back.Dc(), 0, 0, width, height, kept.Dc(), 0, 0, SRCCOPY);
    GdiFlush();
}

void ForgetFrameBackgrounds() { ++gThemeGeneration; }

}  // namespace lumbra
