#pragma once
// Where a trackbar's layers go, worked out from what the control reports.
#include "draw/gdip.h"

#include <windows.h>

#include <optional>

namespace lumbra {

struct TrackbarReadings {
    int width = 0, height = 0;  // window size
    bool vertical = false;
    int tickSide = 1;           // TickSide of range_entries.h
    bool selectionRange = false;
    bool hot = false;
    int position = 0, minimum = 0, maximum = 0;
    int selectionStart = 0, selectionEnd = 0;
    // As the control reports them: a vertical trackbar gives its channel with the axes
    // exchanged (left and right along its length), its thumb as it stands.
    RECT channel{};
    RECT thumb{};
};

struct TrackbarLayout {
    RectF groove;
    PointF grooveFrom, grooveTo;         // its gradient runs across it
    std::optional<RectF> selectionMark;  // stroked
    std::optional<RectF> accentLine;     // stroked, from the channel's start to the thumb
    RectF thumb;                         // the circle's bounds
    PointF outlineTo;                    // the outline's gradient runs from (0, 0) across the control
};

TrackbarLayout LayOutTrackbar(const TrackbarReadings& readings);

}  // namespace lumbra
