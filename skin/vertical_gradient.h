#pragma once
// The frame's gradients all run top to bottom: the first colour at top, the second at bottom.
#include "draw/linear_gradient_brush_object.h"

#include <cstdint>

namespace lumbra {

inline bool MakeVerticalGradient(LinearGradientBrushObject& brush, float top, float bottom, std::uint32_t topArgb,
                                 std::uint32_t bottomArgb) {
    return brush.CreateFromPoints(PointF(0, top), PointF(0, bottom), topArgb, bottomArgb);
}

}  // namespace lumbra
