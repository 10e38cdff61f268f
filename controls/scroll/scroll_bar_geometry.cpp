#include "controls/scroll/scroll_bar_geometry.h"

namespace lumbra {
namespace {

constexpr DWORD kUnavailable = STATE_SYSTEM_UNAVAILABLE;
constexpr float kButtonLength = 15;  // arrow buttons are 15 long whatever the bar's thickness

float F(int value) { return static_cast<float>(value); }

// t, b: the thumb's edges along the bar; e: the bar's thickness as the platform measures it.
ScrollBarGeometry Vertical(int w, int h, int t, int b, int e) {
    ScrollBarGeometry g;
    g.trackFrom = PointF(0, 0);
    g.trackTo = PointF(F(w), 0);
    g.thumb = RectF(F(w - e) / 2 + 1, F(t), F(e - 3), F(b - t - 1));
    g.thumbFrom = PointF(1, F(t));
    g.thumbTo = PointF(F(e - 2), F(t));
    g.firstArrow = {RectF(1, 1, F(e - 3), kButtonLength), PointF(1, 1), PointF(F(e - 2), 1),
                    RectF(2, 2, F(e - 5), 12), PointF(0, 2), SizeF(F(e), kButtonLength)};
    g.secondArrow = {RectF(1, F(h - 17), F(e - 3), kButtonLength), PointF(1, F(h - 17)), PointF(F(e - 2), F(h - 17)),
                     RectF(2, F(h - 15), F(e - 5), 12), PointF(0, F(h - 15)), SizeF(F(e), kButtonLength)};
    g.parts = {{1, 1, w - 2, 17}, {1, h - 17, w - 2, h - 1}, {1, t, e + 1, b}};
    return g;
}

// The vertical bar's layout with the axes exchanged, except that the second arrow's hit
// rectangle stops 3 pixels short of the right end and its picture is centred in its button.
ScrollBarGeometry Horizontal(int w, int h, int t, int b, int e) {
    ScrollBarGeometry g;
    g.trackFrom = PointF(0, 0);
    g.trackTo = PointF(0, F(h));
    g.thumb = RectF(F(t), F(h - e) / 2 + 1, F(b - t - 1), F(e - 3));
    g.thumbFrom = PointF(F(t), 1);
    g.thumbTo = PointF(F(t), F(e - 2));
    g.firstArrow = {RectF(1, 1, kButtonLength, F(e - 3)), PointF(1, 1), PointF(1, F(e - 2)),
                    RectF(2, 2, 12, F(e - 5)), PointF(2, 0), SizeF(kButtonLength, F(e))};
    g.secondArrow = {RectF(F(w - 17), 1, kButtonLength, F(e - 3)), PointF(F(w - 17), 1), PointF(F(w - 17), F(e - 2)),
                     RectF(F(w - 15), 2, 12, F(e - 5)), PointF(F(w - 17), 0), SizeF(kButtonLength, F(e))};
    g.parts = {{1, 1, 17, h - 2}, {w - 17, 1, w - 4, h - 1}, {t, 1, b, e + 1}};
    return g;
}

}  // namespace

SCROLLBARINFO ReadScrollBar(HWND control, ScrollBarSide side) {
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    if (!GetScrollBarInfo(control, side == ScrollBarSide::kVertical ? OBJID_VSCROLL : OBJID_HSCROLL, &bar)) {
        bar = SCROLLBARINFO{};
        bar.cbSize = sizeof bar;
    }
    return bar;
}

ScrollBarGeometry MeasureScrollBar(ScrollBarSide side, int width, int height, const SCROLLBARINFO& bar) {
    const bool vertical = side == ScrollBarSide::kVertical;
    // The bar's thickness. Windows also reports it as dxyLineButton, but Wine reports the
    // thumb's length there, which would shrink the buttons and the thumb to the thumb's length.
    const int e = vertical ? bar.rcScrollBar.right - bar.rcScrollBar.left : bar.rcScrollBar.bottom - bar.rcScrollBar.top;
    const int t = bar.xyThumbTop, b = bar.xyThumbBottom;
    ScrollBarGeometry g = vertical ? Vertical(width, height, t, b, e) : Horizontal(width, height, t, b, e);
    // No thumb where the native bar has none of any length.
    g.thumbShown = (bar.rgstate[0] & kUnavailable) == 0 && b > t;
    return g;
}

}  // namespace lumbra
