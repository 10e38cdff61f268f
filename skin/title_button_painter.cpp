/*
 * Paints one title button into the window's back buffer and, unless the caller passes graphics,
 * copies it onto the window. A look already kept in the record's buttonLooks is copied back.
 * Otherwise the ground is restored from the title cache and the button is drawn on the back DC.
 * Pressed, it gets a dark or red gradient and its glyph. Unpressed, it gets hover fills scaled by
 * alpha, a highlight outline, a gloss and separators. The result is then kept for the next time
 * that look is needed.
 */
#include "draw/color_convert.h"
#include "draw/graphics_object.h"
#include "draw/path_object.h"
#include "draw/pen_object.h"
#include "draw/rounded_shapes.h"
#include "skin/frame_dc.h"
#include "skin/frame_painter.h"
#include "skin/kept_picture.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/vertical_gradient.h"

#include <algorithm>

namespace lumbra {
namespace {

// The smoothing mode set while an unpressed button is drawn.
constexpr int kAntiAlias = 4;
constexpr std::uint32_t kRed = 0x0000FF;  // COLORREF
// Gradient ends with an alpha byte of zero, so each fill fades to nothing.
constexpr std::uint32_t kClearWhite = 0x00FFFFFF;
constexpr std::uint32_t kClearBlack = 0x00000000;

// The close button's shape: open at the bottom, its top-right corner rounded in a 5 × 5 box.
bool AddCloseShape(PathObject& path, float x, float y, float w, float h) {
    constexpr float r = 5;
    path.AddLine(x, y + h, x, y);
    path.AddLine(x, y, x + w - r, y);
    path.AddArc(x + w - r, y, r, r, 270, 90);
    return path.AddLine(x + w, y + r / 2, x + w, y + h);
}

// The hover shape: top corners rounded in 1 × 1 boxes, or the close button's own.
bool MakeButtonShape(PathObject& path, bool close, float x, float y, float w, float h) {
    if (!path.Create()) return false;
    // The close button keeps its own outline. Any other button gets a plain rectangle with top
    // corners rounded by 1.
    return close ? AddCloseShape(path, x, y, w, h) : AddTopRoundedRectangle(path, x, y, w, h, 1);
}

bool FillGradient(GraphicsObject& g, const PathObject& shape, float top, float bottom, std::uint32_t topArgb,
                  std::uint32_t bottomArgb) {
    LinearGradientBrushObject brush;
    // Nothing is filled when the brush cannot be made.
    return MakeVerticalGradient(brush, top, bottom, topArgb, bottomArgb) && g.FillPath(brush, shape);
}

bool StrokeGradient(GraphicsObject& g, float x1, float y1, float x2, float y2, float top, float bottom,
                    std::uint32_t topArgb, std::uint32_t bottomArgb) {
    LinearGradientBrushObject brush;
    PenObject pen;
    return MakeVerticalGradient(brush, top, bottom, topArgb, bottomArgb) && pen.CreateWithBrush(brush, 1) &&
           g.DrawLine(pen, x1, y1, x2, y2);
}

void DrawGlyph(GraphicsObject& g, const SkinWindowRecord& record, const TitleButton& button, float x, float y,
               float w, float h) {
    // A maximized window shows the maximize button's other picture, when it has one.
    const bool restore = button.kind == kMaximizeButton && record.maximized && !button.altPicture.empty();
    const KeptPicture glyph(restore ? button.altPicture : button.picture);
    if (glyph.Ready()) g.DrawImageRect(glyph.Picture(), x, y, w, h);
}

void PaintPressed(GraphicsObject& g, const SkinWindowRecord& record, const TitleButton& button, float x, float y) {
    const auto w = static_cast<float>(button.width), h = static_cast<float>(button.height);
    const bool close = button.kind == kCloseButton;
    PathObject shape;
    shape.Create();
    if (close) {
        AddCloseShape(shape, x, y, w, h);
        FillGradient(g, shape, y, y + h, ColorRefToArgb(kRed), ColorRefToArgb(0xFFFFFF, 30));
    } else {
        shape.AddRectangle(x, y, w, h);
        FillGradient(g, shape, y, y + h, ColorRefToArgb(0, 80), ColorRefToArgb(0xFFFFFF, 5));
    }
    // The pressed glyph is drawn one pixel narrower than the button.
    DrawGlyph(g, record, button, x, y, w - 1, h);
}

void PaintUnpressed(GraphicsObject& g, const SkinWindowRecord& record, int index, float x, float y, int alpha) {
    const TitleButton& button = record.titleButtons[static_cast<size_t>(index)];
    const auto w = static_cast<float>(button.width), h = static_cast<float>(button.height);
    const bool close = button.kind == kCloseButton;
    const auto a = static_cast<std::uint8_t>(alpha);

    PathObject shape;
    MakeButtonShape(shape, false, x, y, w, h);
    // A dark base at a fifth of the alpha: at 240 it is black at 48.
    FillGradient(g, shape, y, y + h, ColorRefToArgb(0, static_cast<std::uint8_t>(alpha / 5)), kClearWhite);
    if (close) {
        PathObject closeShape;
        MakeButtonShape(closeShape, true, x, y, w, h);
        // Over the base, the close button takes red and the others the accent colour, both at the
        // full hover alpha, so alpha 0 leaves only clear fills.
        FillGradient(g, closeShape, y, y + h, ColorRefToArgb(kRed, a), kClearWhite);
    } else {
        FillGradient(g, shape, y, y + h, ColorRefToArgb(Skin().accentColour, a), kClearWhite);
    }
    PathObject highlight;
    // The highlight outline is one pixel narrower and 80% as tall: a button 19 high gives 15.2.
    MakeButtonShape(highlight, close, x, y, w - 1, 0.8f * h);
    LinearGradientBrushObject highlightBrush;
    PenObject highlightPen;
    // At four fifths of the alpha: 240 gives 192.
    if (MakeVerticalGradient(highlightBrush, y, y + h, ColorRefToArgb(0xFFFFFF, static_cast<std::uint8_t>(alpha * 4 / 5)),
                             kClearWhite) &&
        highlightPen.CreateWithBrush(highlightBrush, 1)) {
        g.DrawPath(highlightPen, highlight);
    }

    LinearGradientBrushObject gloss;
    if (MakeVerticalGradient(gloss, y, y + h, ColorRefToArgb(0xFFFFFF, 50), kClearBlack)) {
        // The gloss starts one pixel left of the button and stops one pixel above its bottom.
        g.FillRectangle(gloss, x - 1, y, w + 1, h - 1);
    }
    DrawGlyph(g, record, button, x, y, w, h);

    // Separators: before this button, darker before the first one, and before the next.
    const auto top = static_cast<float>(record.buttonsTop + 1);
    const auto bottom = static_cast<float>(record.buttonsTop + record.buttonsHeight - 4);
    // The lines fade out past their own end: with buttonsTop 0 and buttonsHeight 20, they run from
    // 1 to 16 while the gradient reaches clear at 18.
    const float fadeEnd = top + static_cast<float>(record.buttonsHeight - 3);
    const float left = button.rect.X - 2;
    // The line before the first button is drawn at alpha 100. Every other line is drawn at 60.
    StrokeGradient(g, left, top, left, bottom, top, fadeEnd, ColorRefToArgb(0, index == 0 ? 100 : 60), kClearBlack);
    if (static_cast<size_t>(index + 1) < record.titleButtons.size()) {
        const float next = record.titleButtons[static_cast<size_t>(index + 1)].rect.X - 2;
        StrokeGradient(g, next, top, next, bottom, top, fadeEnd, ColorRefToArgb(0, 60), kClearBlack);
    }
}

}  // namespace

void PaintTitleButton(int skinIndex, int button, GraphicsObject* graphics, bool pressed, int hoverAlpha) {
    if (SkinWindowRecord* record = TheSkinTable().At(skinIndex)) PaintTitleButton(*record, button, graphics, pressed, hoverAlpha);
}

void PaintTitleButton(SkinWindowRecord& record, int button, GraphicsObject* graphics, bool pressed, int hoverAlpha) {
    if (!record.back || button < 1 || button > static_cast<int>(record.titleButtons.size())) return;
    const TitleButton& b = record.titleButtons[static_cast<size_t>(button - 1)];
    // The button is drawn one pixel left of its rect and one below the top of the button row.
    const int x = static_cast<int>(b.rect.X) - 1, y = record.buttonsTop + 1;
    const int w = b.width, h = b.height;

    // Unpressed, the area grows one pixel on each side and one down. Its left column is where the
    // separator at rect.X − 2 is drawn.
    const RECT area = pressed ? RECT{x, y, x + w, y + h} : RECT{x - 1, y, x + w + 1, y + h + 1};
    // -1 for an alpha that is not a multiple of 30 up to 240; such looks are drawn every time and
    // never kept.
    const int look = TitleButtonLooks::LookOf(pressed, hoverAlpha);
    const COLORREF accent = Skin().accentColour;
    const HDC back = record.back.Dc();
    // Restore fails when the look was never kept, when the area differs, or when the accent colour
    // or maximized state has changed.
    if (!record.buttonLooks.Restore(back, button, look, area, accent, record.maximized)) {
        // The fills are translucent, so the ground must be put back first, or each step would be
        // laid over the last.
        RestoreFromTitleCache(record, area);
        // Through the DC, also inside a frame paint: drawn on the bits, the highlight's edge
        // column comes out a few levels darker, and a look is painted once per alpha anyway.
        GraphicsObject own;
        if (!own.CreateFromHdc(back)) return;
        GraphicsObject* g = &own;
        const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
        if (pressed) {
            PaintPressed(*g, record, b, fx, fy);
        } else {
            // Smoothed also inside a frame paint, so that a button looks the same whoever paints it.
            const int smoothing = g->GetSmoothingMode();
            g->SetSmoothingMode(kAntiAlias);
            // Clamped before the fills narrow it to a byte: 300 would otherwise wrap.
            PaintUnpressed(*g, record, button - 1, fx, fy, std::clamp(hoverAlpha, 0, 255));
            // The caller's smoothing mode is set back, since the graphics object may be theirs.
            g->SetSmoothingMode(smoothing);
        }
        own.Dispose();
        GdiFlush();  // the button is in the bits before a frame paint draws on them again
        // Taken from the back buffer after the flush, so the kept copy holds the finished button.
        if (look >= 0) record.buttonLooks.Keep(back, button, look, area, accent, record.maximized);
    }
    if (!graphics) {
        FrameDC screen(record.window, nullptr, record.isMessageBox);
        // Only the button's own width × height goes to the window.
        BitBlt(screen.Get(), x, y, w, h, back, x, y, SRCCOPY);
    }
}

}  // namespace lumbra
