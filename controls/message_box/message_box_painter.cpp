/*
 * Lays out, paints and shows a dressed message box from a back buffer in window coordinates.
 * LayoutMessageBox cuts the rounded region for the box's current size and places the close button.
 * PaintMessageBox rebuilds the buffer in order: the ground, then a copy of the bare title band,
 * then the icon, caption and close button. CopyMessageBoxToScreen only blits that buffer, so a
 * layout is needed before each paint that follows a size change.
 */
#include "controls/message_box/message_box_painter.h"

#include "draw/color_convert.h"
#include "draw/graphics_object.h"
#include "draw/linear_gradient_brush_object.h"
#include "draw/path_object.h"
#include "draw/pen_object.h"
#include "draw/rounded_shapes.h"
#include "draw/solid_brush_object.h"
#include "skin/dib_canvas.h"
#include "skin/frame_dc.h"
#include "skin/frame_painter.h"
#include "skin/kept_picture.h"
#include "skin/skin_settings.h"
#include "skin/skin_text.h"
#include "skin/window_size.h"
#include "skin/window_text.h"

namespace lumbra {
namespace {

constexpr int kCloseWidth = 36;
constexpr int kCorner = 5;

void Fill(GraphicsObject& g, std::uint32_t argb, float width, float height) {
    SolidBrushObject brush;
    if (brush.Create(argb)) g.FillRectangle(brush, 0, 0, width, height);
}

void Outline(GraphicsObject& g, float x, float y, float width, float height, int corner, std::uint32_t argb) {
    PathObject path;
    PenObject pen;
    if (path.Create() && AddRoundedRectangle(path, x, y, width, height, corner) && pen.Create(argb, 1)) {
        g.DrawPath(pen, path);
    }
}

// Theme, translucent layers, title band and outline: what the caption and button lie on.
void PaintGround(HDC back, float width, float height) {
    const SkinSettings& skin = Skin();
    DibCanvas canvas(back);
    GraphicsObject& g = canvas.Graphics();
    if (!canvas.Ready()) return;
    // Layers, each drawn over the last: the opaque base colour, the theme picture at its own size,
    // the base colour again at alpha 220, white at 100, and a band fading from white to faint
    // black over the top 26 rows.
    g.Clear(ColorRefToArgb(skin.baseColour, 255));
    if (const KeptPicture theme(skin.themePicture); theme.Ready()) {
        g.DrawImageRectI(theme.Picture(), 0, 0, theme.Width(), theme.Height());
    }
    Fill(g, ColorRefToArgb(skin.baseColour, 220), width, height);
    Fill(g, ColorRefToArgb(0xFFFFFF, 100), width, height);
    LinearGradientBrushObject band;
    if (band.CreateFromPoints(PointF(0, 0), PointF(0, 30), ColorRefToArgb(0xFFFFFF, 100), ColorRefToArgb(0, 20))) {
        g.FillRectangle(band, 0, 0, width, 26);
    }
    // A dark outer outline with corner 5, and a light inner one one pixel inside it with corner 3.
    Outline(g, 0, 0, width - 1, height - 1, 5, ColorRefToArgb(0, 120));
    Outline(g, 1, 1, width - 3, height - 3, 3, ColorRefToArgb(0xFFFFFF, 180));
}

void KeepTitleBand(SkinWindowRecord& record, int width) {
    if (record.titleCache.Resize(width, record.titleHeight)) {
        // The copy is taken before the icon, caption and button are drawn, so it holds only the
        // bare title band.
        BitBlt(record.titleCache.Dc(), 0, 0, width, record.titleHeight, record.back.Dc(), 0, 0, SRCCOPY);
    }
}

}  // namespace

void LayoutMessageBox(SkinWindowRecord& record) {
    const SIZE size = WindowSizeOf(record.window);
    // The region runs one pixel past the size, so the last column and row stay inside it.
    HRGN region = CreateRoundRectRgn(0, 0, size.cx + 1, size.cy + 1, kCorner, kCorner);
    // The system owns the region once it is set.
    if (region && !SetWindowRgn(record.window, region, TRUE)) DeleteObject(region);
    // For a box 300 pixels wide, the button strip starts at 264 and the close button takes the
    // rectangle from 264,0 that is 36 wide and 22 high.
    record.buttonsLeft = size.cx - kCloseWidth;
    record.buttonsTop = 0;
    record.buttonsWidth = kCloseWidth;
    if (!record.titleButtons.empty()) {
        record.titleButtons.front().rect = RectF(static_cast<float>(size.cx - kCloseWidth), 0, kCloseWidth, 22);
    }
}

RECT CloseToolRect(const SkinWindowRecord& record) {
    const RectF& close = record.titleButtons.front().rect;
    RECT rect{static_cast<LONG>(close.X), static_cast<LONG>(close.Y), static_cast<LONG>(close.X + close.Width),
              static_cast<LONG>(close.Y + close.Height)};
    RECT window{};
    GetWindowRect(record.window, &window);
    // This maps the window's top-left into client coordinates, usually giving negative values. If
    // the client starts 8 right and 31 down, the close button at 264,0 becomes 256,-31.
    MapWindowPoints(nullptr, record.window, reinterpret_cast<POINT*>(&window), 2);
    OffsetRect(&rect, window.left, window.top);
    return rect;
}

bool PaintMessageBox(SkinWindowRecord& record) {
    const SIZE size = WindowSizeOf(record.window);
    // This is the only false return. If the canvas below cannot be made, the buffer is still kept,
    // and the function returns true.
    if (!record.back.Resize(size.cx, size.cy)) return false;
    const HDC back = record.back.Dc();
    const auto width = static_cast<float>(size.cx), height = static_cast<float>(size.cy);
    PaintGround(back, width, height);
    KeepTitleBand(record, size.cx);
    // The kept button looks lay on the band as it was before this paint.
    record.buttonLooks.Forget();

    if (const HICON icon = Skin().appIcon) DrawIconEx(back, 5, 5, icon, 17, 17, 0, nullptr, DI_NORMAL);
    DibCanvas canvas(back);
    GraphicsObject& g = canvas.Graphics();
    if (canvas.Ready()) {
        DrawGlowText(g, WindowTextOf(record.window), RectF(25, 0, width - 25, 30), 0x000000, 0xFFFFFF, 4, L"黑体", 0,
                     11, 0, 1);
        PaintTitleButton(record, 1, &g, false, record.messageBox.closeHot ? kMessageBoxCloseHotAlpha : 0);
    }
    return true;
}

void CopyMessageBoxToScreen(const SkinWindowRecord& record) {
    const FrameDC screen(record.window, nullptr, true);
    // The whole buffer is copied at the window origin, frame included.
    BitBlt(screen.Get(), 0, 0, record.back.Width(), record.back.Height(), record.back.Dc(), 0, 0, SRCCOPY);
}

}  // namespace lumbra
