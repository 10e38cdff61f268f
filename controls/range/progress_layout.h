#pragma once
// The filled part of a progress bar, worked out from its range and position.
#include "draw/gdip.h"

#include <optional>

namespace lumbra {

struct ProgressFill {
    RectF bar;       // a rounded rectangle
    PointF from, to; // its gradient runs across it
};

// The bar of a width × height progress bar, filled from the left, or from the bottom when
// vertical. Nothing when no part is filled, when the range is empty or reversed (low ≥ high),
// or when the control is too small for a bar. A position outside the range counts as its end.
std::optional<ProgressFill> ProgressFillOf(int width, int height, bool vertical, int low, int high, int position);

}  // namespace lumbra
