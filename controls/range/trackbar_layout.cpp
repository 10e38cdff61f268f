/*
 * Works out where each layer of a skinned trackbar goes, from the readings alone and with no
 * window calls. LayOutTrackbar does its arithmetic along and across the channel through Axes, so
 * one set of sums serves both orientations. It places a groove that narrows to 4 when a selection
 * range is shown, an optional selection mark and accent line, and a thumb circle whose size and
 * offset depend on hover and on sitting at the maximum. It also sets the end point of the outline
 * gradient.
 */
#include "controls/range/trackbar_layout.h"

#include "controls/range/range_entries.h"

namespace lumbra {
namespace {

constexpr float kGrooveWithSelection = 4;
constexpr float kAccentAtMaximum = 10;  // the line reaches under the dot, which moves on by 8
constexpr float kDotAtMaximum = 8;
constexpr float kHotDot = 11;
constexpr float kDot = 6;

// Works along (u) and across (v) the trackbar; a vertical one exchanges them for x and y.
struct Axes {
    bool vertical;
    // For a vertical trackbar, u becomes y and v becomes x, and along and across become height and
    // width.
    RectF Rect(float u, float v, float along, float across) const {
        return vertical ? RectF(v, u, across, along) : RectF(u, v, along, across);
    }
    PointF Point(float u, float v) const { return vertical ? PointF(v, u) : PointF(u, v); }
};

// How far the hot dot rises above the groove's top: 2 with ticks above, 3 with ticks on both
// sides, 4 otherwise.
float HotDotRise(int tickSide) {
    if (tickSide == kTicksAbove) return 2;
    if (tickSide == kTicksBoth) return 3;
    return 4;
}

// The selection on the channel, mapped through the whole range; nothing for an empty range or
// an empty selection.
std::optional<RectF> SelectionMark(const TrackbarReadings& r, const Axes& axes, float grooveTop) {
    const float range = static_cast<float>(r.maximum) - static_cast<float>(r.minimum);
    const float selected = static_cast<float>(r.selectionEnd) - static_cast<float>(r.selectionStart);
    // A reversed range or a reversed selection also comes out at or below zero here. The
    // subtraction is done in float, so extreme int bounds cannot overflow it.
    if (range <= 0 || selected <= 0) return std::nullopt;
    const auto length = static_cast<float>(r.channel.right - r.channel.left);
    const float start = static_cast<float>(r.channel.left) +
                        (static_cast<float>(r.selectionStart) - static_cast<float>(r.minimum)) * length / range;
    // Example: minimum 0, maximum 100, channel from 10 to 210 and selection 25 to 75 give start 10
    // + 25·200/100 = 60 and mark length 50·200/100 − 3 = 97, drawn from 61. A selection worth 3
    // pixels or less draws nothing.
    const float markLength = selected * length / range - 3;
    if (markLength <= 0) return std::nullopt;
    return axes.Rect(start + 1, grooveTop + 1, markLength, 1);
}

}  // namespace

TrackbarLayout LayOutTrackbar(const TrackbarReadings& r) {
    const Axes axes{r.vertical};
    const RECT& c = r.channel;
    const auto start = static_cast<float>(c.left), length = static_cast<float>(c.right - c.left);
    const auto across = static_cast<float>(c.bottom - c.top);
    const bool atMaximum = r.position == r.maximum;
    const auto thumb = static_cast<float>(r.vertical ? r.thumb.top : r.thumb.left);

    TrackbarLayout layout;
    // The narrowed groove is centred across the channel. A channel 10 across puts the 4-wide
    // groove 3 below the channel's top.
    const float grooveTop = r.selectionRange ? static_cast<float>(c.top) + (across - kGrooveWithSelection) / 2
                                             : static_cast<float>(c.top);
    const float grooveAcross = r.selectionRange ? kGrooveWithSelection : across;
    layout.groove = axes.Rect(start, grooveTop, length, grooveAcross);
    layout.grooveFrom = axes.Point(start, grooveTop);
    layout.grooveTo = axes.Point(start, grooveTop + grooveAcross);
    if (r.selectionRange) layout.selectionMark = SelectionMark(r, axes, grooveTop);

    const float accent = thumb - start - 1 + (atMaximum ? kAccentAtMaximum : 0);
    if (accent - 1 > 0) layout.accentLine = axes.Rect(start + 1, grooveTop + 1, accent - 1, 1);

    if (r.hot) {
        // The hot dot is 11 across, with its leading edge on the thumb's. The plain dot is 6
        // across, sits 1.5 above the groove's top and shifts on by 8 at the maximum.
        layout.thumb = axes.Rect(thumb, grooveTop - HotDotRise(r.tickSide), kHotDot, kHotDot);
    } else {
        layout.thumb = axes.Rect(thumb + (atMaximum ? kDotAtMaximum : 0), grooveTop - 1.5f, kDot, kDot);
    }
    // The outline gradient runs down to the last row for a horizontal trackbar and out to the last
    // column for a vertical one.
    layout.outlineTo = r.vertical ? PointF(static_cast<float>(r.width - 1), 0) : PointF(0, static_cast<float>(r.height - 1));
    return layout;
}

}  // namespace lumbra
