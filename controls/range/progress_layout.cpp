#include "controls/range/progress_layout.h"

#include <algorithm>
#include <cstdint>

namespace lumbra {
namespace {

constexpr std::int64_t kInset = 3;  // the bar keeps clear of the frame and the trough's rim

}  // namespace

std::optional<ProgressFill> ProgressFillOf(int width, int height, bool vertical, int low, int high, int position) {
    const std::int64_t span = std::int64_t{high} - low;
    if (span <= 0) return std::nullopt;
    const std::int64_t done = std::clamp<std::int64_t>(std::int64_t{position} - low, 0, span);
    const std::int64_t length = vertical ? height : width;
    const std::int64_t across = vertical ? width : height;
    // Whole pixels, computed in integers so that both builds agree.
    const std::int64_t filled = done * length / span;
    if (filled - kInset <= 0 || across - kInset <= 0) return std::nullopt;
    const auto f = static_cast<float>(filled - kInset), a = static_cast<float>(across - kInset);
    if (!vertical) return ProgressFill{RectF(1, 1, f, a), PointF(0, 0), PointF(0, static_cast<float>(height - 1))};
    const auto top = static_cast<float>(length * (span - done) / span);
    return ProgressFill{RectF(1, top + 1, a, f), PointF(0, top), PointF(static_cast<float>(width - 1), top)};
}

}  // namespace lumbra
