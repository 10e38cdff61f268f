/*
 * Paints a button that shows a picture and a caption, either side by side or with the picture
 * above the caption. PaintDecoratedButton first builds a print of everything the look depends on.
 * When the button's kept look matches that print, the kept bitmap is copied and nothing is drawn.
 * Otherwise it draws on a SnapshotCanvas in this order: the state frame, then the picture and
 * caption. It presents the result to dc and keeps the canvas pixels with the new print for the
 * next paint.
 */
#include "controls/button/button_entry.h"
#include "controls/common/paint_layers.h"
#include "controls/button/button_painters.h"
#include "controls/common/snapshot_canvas.h"
#include "draw/image_object.h"
#include "draw/linear_gradient_brush_object.h"
#include "draw/pen_object.h"
#include "skin/kept_picture.h"

#include <utility>
#include <vector>

namespace lumbra {
namespace {

constexpr int kSmoothingNone = 3;
constexpr int kEllipsisCharacter = 3;
constexpr int kOneUnclippedLine = 0x1000 | 0x4000;  // no wrapping, no clipping to the layout box

// A white line under the button, transparent at both ends and opaque in the middle.
void DrawHotUnderline(GraphicsObject& g, float x, float y, float w, float h) {
    LinearGradientBrushObject fade;
    PenObject pen;
    // The gradient runs along one row from x + 1 to w - 1. If the brush cannot be made, no
    // underline is drawn.
    if (!fade.CreateFromPoints(PointF(x + 1, y + 1), PointF(w - 1, y + 1), 0x00FFFFFF, 0xFFFFFFFF)) return;
    // A triangular blend peaking at 0.5 puts the end colour in the middle and the start colour at
    // both ends.
    fade.SetBlendTriangularShape(0.5f, 1.0f);
    if (pen.CreateWithBrush(fade, 2)) g.DrawLine(pen, x + 1, h - 3, w - 1, h - 3);
}

void PaintFrame(GraphicsObject& g, unsigned state, float x, float y, float w, float h) {
    // A disabled button gets only the faint fill: the hot and focus layers below are skipped.
    if (state & kStateDisabled) {
        FillGradient(g, RoundedPath(x + 2, y + 2, w - 6, h - 6, 5), PointF(1, 1), PointF(1, h), 0x32808080, 0x00FFFFFF);
        return;
    }
    if (state & kStateHot) {
        FillGradient(g, RoundedPath(x + 2, y + 1, w - 5, h - 4, 2), PointF(x + 1, y + 1), PointF(x + 1, y + h - 4),
                     0x32FFFFFF, 0x28FFFFFF);
        DrawHotUnderline(g, x, y, w, h);
    }
    // A hot button passes this test too, so it gets both the hot fill above and these layers. A
    // button that is only focused gets just these.
    if (state & (kStateFocused | kStateHot)) {
        FillGradient(g, RoundedPath(x + 2, y + 2, w - 5, h - 5, 2), PointF(2, 3), PointF(2, h), 0x3CFFFFFF, 0x32FFFFFF);
        Stroke(g, RoundedPath(x, y, w - 2, h - 2, 5), 0x3C000000);
        Stroke(g, RoundedPath(x + 1, y + 1, w - 4, h - 4, 5), 0x78FFFFFF);
    }
}

void DrawPicture(GraphicsObject& g, const ImageObject& picture, float x, float y, int side) {
    if (side > 0) g.DrawImageRect(picture, x, y, static_cast<float>(side), static_cast<float>(side));
}

void PaintPictureAndCaption(GraphicsObject& g, HWND window, const ButtonEntry& entry, float w, float h) {
    const KeptPicture kept(entry.picture);
    const bool hasPicture = kept.Ready();
    const ImageObject& picture = kept.Picture();
    const int height = static_cast<int>(h);
    // The picture is meant to go beside the caption but none is named, so the caption gets the
    // whole button.
    if (entry.pictureBeside && entry.picture.empty()) {
        DrawCaption(g, window, entry, {RectF(0, 0, w, h), 2, 1, 1});
    } else if (entry.pictureBeside) {
        // Integer arithmetic: a height of 30 gives a 24-pixel square picture, centred vertically.
        // It is also centred horizontally when there is no caption; otherwise it sits 3 pixels
        // from the left.
        const int side = height * 4 / 5;
        const auto s = static_cast<float>(side);
        if (hasPicture) DrawPicture(g, picture, entry.caption.empty() ? (w - s) / 2 : 3, (h - s) / 2, side);
        // One line, ending in an ellipsis where it does not fit: wrapped in a one-line button, a
        // long caption overlapped itself.
        DrawCaption(g, window, entry,
                    {RectF(s + 5, 2, w - s - 7, h), 2, 0, 1, kEllipsisCharacter, kOneUnclippedLine});
    } else {
        // The room left for the picture once a caption line of fontSize + 2 is set aside. For
        // example, h = 60 and fontSize = 12 give (60 - 12 - 2) * 4 / 5 = 36. A negative side gives
        // s = 0, and DrawPicture then draws nothing.
        const int side = (height - entry.fontSize - 2) * 4 / 5;
        const auto s = static_cast<float>(side > 0 ? side : 0);
        if (hasPicture) DrawPicture(g, picture, (w - s) / 2, 0.05f * h, side);
        // The caption box begins 2 pixels under the picture, which is itself placed 5% of the
        // height down.
        DrawCaption(g, window, entry, {RectF(0, s + 0.05f * h + 2, w, h - s), 2, 1, 0, kEllipsisCharacter});
    }
}

}  // namespace

void PaintDecoratedButton(HWND window, HDC dc, unsigned state, const RECT& rect) {
    ButtonEntry* entry = ButtonOf(window);
    if (!entry) return;
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    std::vector<std::uint32_t> print = ButtonLookPrint(window, *entry, state, rect);
    // On a match the whole kept bitmap is copied to dc's origin, so state, size and caption must
    // all be part of the print.
    if (const HDC kept = entry->look.Matching(print)) {
        BitBlt(dc, 0, 0, width, height, kept, 0, 0, SRCCOPY);
        return;
    }
    SnapshotCanvas canvas(window, width, height);
    // If the canvas cannot be made, nothing is painted and the kept look stays as it was.
    if (!canvas.Ready()) return;
    GraphicsObject& g = canvas.Graphics();
    g.SetSmoothingMode(kSmoothingNone);
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // The frame is offset by rect's origin, while the picture and caption are laid out from (0,
    // 0).
    PaintFrame(g, state, static_cast<float>(rect.left), static_cast<float>(rect.top), w, h);
    PaintPictureAndCaption(g, window, *entry, w, h);
    canvas.Present(dc);
    // This runs after Present so the kept bitmap holds the finished look. print is moved into it
    // and must not be used afterwards.
    entry->look.Keep(canvas.Dc(), width, height, std::move(print));
}

}  // namespace lumbra
