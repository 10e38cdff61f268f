#include "skin/frame_ground.h"

#include "draw/bitmap_object.h"
#include "draw/color_convert.h"
#include "draw/gdi_handles.h"
#include "draw/graphics_object.h"
#include "draw/path_object.h"
#include "draw/pen_object.h"
#include "draw/rounded_shapes.h"
#include "skin/dib_canvas.h"
#include "skin/kept_picture.h"
#include "skin/prepared_ground.h"
#include "skin/skin_settings.h"
#include "skin/vertical_gradient.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

namespace lumbra {
namespace {

constexpr std::uint32_t kMagenta = 0xFFFF00FF;
constexpr int kInterpolationHighQualityBicubic = 7;
constexpr int kRotateNoneFlipX = 4;
constexpr int kPixelFormat32bppARGB = 0x26200A;

// Starts at 1 so that a record's 0 never matches.
std::atomic<unsigned> gThemeGeneration{1};

// The picture repeated across the width, every second copy mirrored, as high as the picture.
void DrawMirroredStrip(GraphicsObject& graphics, const KeptPicture& kept, int width) {
    const int pw = kept.Width(), ph = kept.Height();
    // A copy of its own: flipping turns the bitmap's pixels.
    BitmapObject picture, strip;
    GraphicsObject stripGraphics;
    if (pw <= 0 || !kept.Picture().CloneAreaI(Rect{0, 0, pw, ph}, kPixelFormat32bppARGB, picture) ||
        !strip.CreateBitmap(width, ph) || !stripGraphics.CreateFromImage(strip)) {
        return;
    }
    for (int x = 0; x < width; x += pw) {
        stripGraphics.DrawImageRectI(picture, x, 0, pw, ph);
        picture.RotateFlip(kRotateNoneFlipX);
    }
    stripGraphics.Dispose();
    graphics.DrawImageRectI(strip, 0, 0, width, ph);
}

void DrawPlacedPicture(GraphicsObject& graphics, const ByteBuffer& bytes, int mode, int width, int height) {
    const KeptPicture kept(bytes);
    if (!kept.Ready()) return;
    const BitmapObject& picture = kept.Picture();
    // Placed at their own size in pixels, whatever resolution the file claims.
    const int pw = kept.Width(), ph = kept.Height();
    switch (mode) {
    case 0: graphics.DrawImageRectI(picture, 0, 0, pw, ph); break;
    case 1: graphics.DrawImageRectI(picture, width - pw, 0, pw, ph); break;
    case 2: graphics.DrawImageRectI(picture, (width - pw) / 2, (height - ph) / 2, pw, ph); break;
    case 3:
        graphics.SetInterpolationMode(kInterpolationHighQualityBicubic);
        graphics.DrawImageRectI(picture, 0, 0, width, height);
        break;
    case 4: DrawMirroredStrip(graphics, kept, width); break;
    default: break;
    }
}

// Magenta outside region and fillArgb inside it, written straight into the DIB section that dc
// holds: the drawing library clears and fills a clipped rectangle a pixel at a time, ten times
// as long. False when dc holds no 32-bit DIB section.
bool FillGroundPixels(HDC dc, HRGN region, std::uint32_t fillArgb, int width, int height) {
    const auto section = DibSectionOf(dc);
    if (!section) return false;
    GdiFlush();
    const int w = std::min(width, static_cast<int>(section->dsBm.bmWidth));
    const int h = std::min(height, static_cast<int>(section->dsBm.bmHeight));
    auto* const bits = static_cast<std::uint8_t*>(section->dsBm.bmBits);
    const auto row = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(bits + static_cast<ptrdiff_t>(y) * section->dsBm.bmWidthBytes);
    };
    for (int y = 0; y < h; ++y) std::fill_n(row(y), w, kMagenta);
    std::vector<std::uint8_t> data(GetRegionData(region, 0, nullptr));
    auto* const rects = reinterpret_cast<RGNDATA*>(data.data());
    if (data.size() < sizeof(RGNDATAHEADER) || !GetRegionData(region, static_cast<DWORD>(data.size()), rects)) {
        return true;
    }
    const auto* const rect = reinterpret_cast<const RECT*>(rects->Buffer);
    for (DWORD i = 0; i < rects->rdh.nCount; ++i) {
        const int left = std::max(0, static_cast<int>(rect[i].left));
        const int right = std::min(w, static_cast<int>(rect[i].right));
        const int bottom = std::min(h, static_cast<int>(rect[i].bottom));
        for (int y = std::max(0, static_cast<int>(rect[i].top)); y < bottom && left < right; ++y) {
            std::fill(row(y) + left, row(y) + right, fillArgb);
        }
    }
    return true;
}

void StrokeRounded(GraphicsObject& graphics, std::uint32_t argb, float penWidth, float x, float y, float w, float h,
                   int corner) {
    PathObject path;
    PenObject pen;
    if (path.Create() && AddRoundedRectangle(path, x, y, w, h, corner) && pen.Create(argb, penWidth)) {
        graphics.DrawPath(pen, path);
    }
}

// A dark outer and a light inner line.
void DrawBorder(GraphicsObject& graphics, int width, int height) {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    StrokeRounded(graphics, ColorRefToArgb(0x000000, 180), 2, 0, 0, w - 1, h - 1, 7);
    StrokeRounded(graphics, ColorRefToArgb(0xFFFFFF, 180), 1, 1, 1, w - 3, h - 3, 6);
}

}  // namespace

HRGN CreateFrameRegion(int width, int height) { return CreateRoundRectRgn(0, 0, width + 1, height + 1, 5, 5); }

GroundLook GroundLookOf(const SkinWindowRecord& record) {
    const SkinSettings& skin = Skin();
    const bool ownPicture = !record.picture.empty();
    GroundLook look;
    look.picture = ownPicture ? record.picture : skin.themePicture;
    look.pictureMode = ownPicture ? record.pictureMode : skin.themePictureMode;
    look.fillColour = ownPicture ? record.pictureColour : skin.baseColour;
    look.titleGloss = record.titleGloss;
    look.titleHeight = record.titleHeight;
    look.titleBarEnabled = record.titleBarEnabled;
    return look;
}

void DrawFrameGround(HDC dc, const GroundLook& look, int width, int height) {
    // Clipped to the window's own region rather than a rounded path of its own: a path rounder
    // than the region by a pixel left magenta showing in the corners.
    const GdiObject<HRGN> region(CreateFrameRegion(width, height));
    if (!region || !FillGroundPixels(dc, region.Get(), ColorRefToArgb(look.fillColour), width, height)) return;
    DibCanvas canvas(dc);
    if (!canvas.Ready()) return;
    GraphicsObject& graphics = canvas.Graphics();
    graphics.SetClipHrgn(region.Get());
    if (!look.picture.empty()) DrawPlacedPicture(graphics, look.picture, look.pictureMode, width, height);
    if (look.titleGloss) {
        LinearGradientBrushObject gloss;
        const auto band = static_cast<float>(look.titleHeight);
        if (MakeVerticalGradient(gloss, 0, band, ColorRefToArgb(0xFFFFFF, 150), ColorRefToArgb(0xFFFFFF, 0))) {
            graphics.FillRectangle(gloss, 0, 0, static_cast<float>(width), band);
        }
    }
    if (look.titleBarEnabled) DrawBorder(graphics, width, height);
}

void PaintFrameGround(SkinWindowRecord& record, int width, int height) {
    BufferSurface& kept = record.groundCache;
    const unsigned theme = gThemeGeneration.load();
    const bool current = kept && kept.Width() == width && kept.Height() == height && record.groundTheme == theme;
    if (!current) {
        // The buttons' kept looks show the old ground.
        record.buttonLooks.Forget();
        record.groundTheme = 0;
        const GroundLook look = GroundLookOf(record);
        if (!TakePreparedGround(record.window, width, height, look, kept)) {
            if (!kept.Resize(width, height)) {
                // No room for a second copy: paint straight into the back buffer.
                kept.Reset();
                DrawFrameGround(record.back.Dc(), look, width, height);
                return;
            }
            DrawFrameGround(kept.Dc(), look, width, height);
        }
        record.groundTheme = theme;
    }
    BitBlt(record.back.Dc(), 0, 0, width, height, kept.Dc(), 0, 0, SRCCOPY);
    // The drawing library may write the buffer's bits directly next.
    GdiFlush();
}

void ForgetFrameGrounds() { ++gThemeGeneration; }

}  // namespace lumbra
