/*
 * Paints the simulated scroll bars. PaintScrollOverlay reads the native bar under an overlay,
 * measures its geometry and stores the hit rectangles in the control's element. It then builds a
 * print of everything the look depends on. When the overlay's KeptLook holds a bitmap for that
 * print, the bitmap is copied to the screen; otherwise the bar is painted on a SnapshotCanvas,
 * presented, and kept for the next paint. The part it lit is recorded last, which
 * HoverScrollOverlay compares against so that a pointer moving within one part causes no repaint.
 */
#include "controls/common/arrow_pictures.h"
#include "controls/common/paint_layers.h"
#include "controls/scroll/scroll_bar_geometry.h"
#include "controls/scroll/scroll_overlay.h"
#include "controls/common/snapshot_canvas.h"
#include "draw/gdi_handles.h"
#include "draw/graphics_object.h"
#include "skin/background_snapshot.h"
#include "skin/kept_picture.h"

#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace lumbra {
namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;

// Puts alpha in the top byte over the colour: White(180) is 0xB4FFFFFF.
std::uint32_t White(std::uint32_t alpha) { return alpha << 24 | kWhite; }
std::uint32_t Black(std::uint32_t alpha) { return alpha << 24 | kBlack; }

// Centres the picture in span and truncates: origin.X 2, span 16, picture 7 wide gives 2 + 4.5 =
// 6.5, drawn at x 6. A picture that does not load draws nothing.
void DrawArrowPicture(GraphicsObject& g, std::span<const std::uint8_t> bytes, PointF origin, SizeF span) {
    const KeptPicture picture(bytes);
    if (!picture.Ready()) return;
    const int pw = picture.Width(), ph = picture.Height();
    const auto x = static_cast<int>(std::trunc(origin.X + (span.Width - static_cast<float>(pw)) / 2));
    const auto y = static_cast<int>(std::trunc(origin.Y + (span.Height - static_cast<float>(ph)) / 2));
    g.DrawImageRectI(picture.Picture(), x, y, pw, ph);
}

// Layers, bottom to top: an opaque-ish white fill only when hot, a white-to-accent gradient, a
// white sheen along the same axis, then a dark outline; all on a rectangle rounded by 5.
void PaintThumb(GraphicsObject& g, const ScrollBarGeometry& bar, bool hot) {
    const RectF& r = bar.thumb;
    const PathObject thumb = RoundedPath(r.X, r.Y, r.Width, r.Height, 5);
    if (hot) FillSolid(g, thumb, White(180));
    FillGradient(g, thumb, bar.thumbFrom, bar.thumbTo, White(150), Accent(150));
    FillGradient(g, thumb, bar.thumbFrom, bar.thumbTo, White(0), White(150));
    Stroke(g, thumb, Black(100));
}

void PaintArrowButton(GraphicsObject& g, const ArrowButtonGeometry& arrow, bool hot,
                      std::span<const std::uint8_t> picture) {
    const RectF& r = arrow.shape;
    const PathObject button = RoundedPath(r.X, r.Y, r.Width, r.Height, 5);
    if (hot) FillGradient(g, button, arrow.hotFrom, arrow.hotTo, White(100), Accent(150));
    Stroke(g, button, Black(60));
    Stroke(g, RoundedPath(arrow.inner.X, arrow.inner.Y, arrow.inner.Width, arrow.inner.Height, 3), White(150));
    DrawArrowPicture(g, picture, arrow.pictureOrigin, arrow.pictureSpan);
}

void PaintBar(GraphicsObject& g, ScrollBarSide side, const ScrollBarGeometry& bar, float w, float h, ScrollPart part) {
    const bool vertical = side == ScrollBarSide::kVertical;
    FillGradient(g, RectanglePath(0, 0, w, h), bar.trackFrom, bar.trackTo, Accent(40), White(255));
    // Arrows are lit only when the bar shows a thumb, so a bar without one never highlights its
    // buttons.
    if (bar.thumbShown) PaintThumb(g, bar, part == kScrollThumb);
    PaintArrowButton(g, bar.firstArrow, bar.thumbShown && part == kScrollFirstArrow,
                     vertical ? ArrowUpPicture() : ArrowLeftPicture());
    PaintArrowButton(g, bar.secondArrow, bar.thumbShown && part == kScrollSecondArrow,
                     vertical ? ArrowDownPicture() : ArrowRightPicture());
}

// Everything an overlay's look is made of: the background behind it, the native bar it copies,
// the lit part and the accent.
std::vector<std::uint32_t> LookPrint(HWND overlay, ScrollBarSide side, int width, int height, const SCROLLBARINFO& info,
                                     ScrollPart part) {
    // An empty background print is returned as it is, without the bar's fields added.
    std::vector<std::uint32_t> print = BackgroundFingerprint(overlay, RECT{0, 0, width, height});
    if (print.empty()) return print;
    // The accent is part of the print, so a changed accent repaints instead of reusing a kept
    // look.
    print.insert(print.end(), {static_cast<std::uint32_t>(side), static_cast<std::uint32_t>(part),
                               static_cast<std::uint32_t>(Accent(255))});
    AddToPrint(print, info.rcScrollBar);
    print.insert(print.end(), {static_cast<std::uint32_t>(info.dxyLineButton), static_cast<std::uint32_t>(info.xyThumbTop),
                               static_cast<std::uint32_t>(info.xyThumbBottom)});
    // The native states of the bar and its parts, so a pressed or disabled part changes the print.
    print.insert(print.end(), std::begin(info.rgstate), std::end(info.rgstate));
    return print;
}

}  // namespace

// The hit rectangles are stored before the kept-look check, so ScrollPartAt follows the bar's
// current geometry even when the kept bitmap is reused.
void PaintScrollOverlay(HWND control, ScrollBarSide side, ScrollPart part) {
    ScrollingElement* entry = ScrollingElementOf(control);
    if (!entry) return;
    const bool vertical = side == ScrollBarSide::kVertical;
    HWND overlay = vertical ? entry->verticalOverlay : entry->horizontalOverlay;
    if (!overlay) return;
    RECT area{};
    // The overlay's size comes from its screen rectangle; PlaceScrollOverlays sets it over the
    // native bar.
    GetWindowRect(overlay, &area);
    const int w = area.right - area.left, h = area.bottom - area.top;
    const SCROLLBARINFO info = ReadScrollBar(control, side);
    const ScrollBarGeometry bar = MeasureScrollBar(side, w, h, info);
    (vertical ? entry->verticalParts : entry->horizontalParts) = bar.parts;

    KeptLook& look = vertical ? entry->verticalLook : entry->horizontalLook;
    std::vector<std::uint32_t> print = LookPrint(overlay, side, w, h, info, part);
    // A kept bitmap is reused only when every field of the print matches, so the thumb moving or
    // the background changing repaints.
    if (const HDC kept = look.Matching(print)) {
        WindowDC screen(overlay);
        BitBlt(screen.Get(), 0, 0, w, h, kept, 0, 0, SRCCOPY);
    } else {
        SnapshotCanvas canvas(overlay, w, h);
        // When no canvas can be made, the paint ends here: the lit part stays as it was, though
        // the hit rectangles are already updated.
        if (!canvas.Ready()) return;
        PaintBar(canvas.Graphics(), side, bar, static_cast<float>(w), static_cast<float>(h), part);
        WindowDC screen(overlay);
        canvas.Present(screen.Get());
        // The print moves into the kept look after presenting, so the next paint with the same
        // print is a single copy.
        look.Keep(canvas.Dc(), w, h, std::move(print));
    }
    (vertical ? entry->verticalLit : entry->horizontalLit) = part;
}

void HoverScrollOverlay(HWND control, ScrollBarSide side, ScrollPart part) {
    const ScrollingElement* entry = ScrollingElementOf(control);
    // Repaints only when the part differs from the last lit one: moving from kScrollThumb to
    // kScrollNone repaints, thumb to thumb does not.
    if (!entry || part == (side == ScrollBarSide::kVertical ? entry->verticalLit : entry->horizontalLit)) return;
    PaintScrollOverlay(control, side, part);
}

void RepaintScrollOverlays(HWND control) {
    const auto style = GetWindowLongPtrW(control, GWL_STYLE);
    // Only bars the style shows are painted; an overlay over a hidden bar is left as it is.
    if (style & WS_VSCROLL) PaintScrollOverlay(control, ScrollBarSide::kVertical, kScrollNone);
    if (style & WS_HSCROLL) PaintScrollOverlay(control, ScrollBarSide::kHorizontal, kScrollNone);
}

}  // namespace lumbra
