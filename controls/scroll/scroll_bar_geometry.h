#pragma once
// Where the layers and hit rectangles of a simulated bar lie, read from the native bar under it.
#include "controls/scroll/scroll_overlay.h"
#include "draw/gdip.h"

#include <windows.h>

namespace lumbra {

// The native bar on that side of control; every field zero when the platform cannot tell.
SCROLLBARINFO ReadScrollBar(HWND control, ScrollBarSide side);

struct ArrowButtonGeometry {
    RectF shape;            // corner 5
    PointF hotFrom, hotTo;  // white-to-accent gradient of the lit arrow
    RectF inner;            // corner 3
    // The picture goes to trunc(origin + (span - picture size) / 2) on each axis.
    PointF pictureOrigin;
    SizeF pictureSpan;
};

struct ScrollBarGeometry {
    PointF trackFrom, trackTo;  // accent-to-white gradient over the whole overlay
    bool thumbShown = false;    // the platform reports the bar available
    RectF thumb;                // corner 5
    PointF thumbFrom, thumbTo;
    ArrowButtonGeometry firstArrow, secondArrow;
    ScrollPartRects parts;
};

// For an overlay of width × height over the bar that bar describes.
ScrollBarGeometry MeasureScrollBar(ScrollBarSide side, int width, int height, const SCROLLBARINFO& bar);

}  // namespace lumbra
