#pragma once
// The outline of a tab, open towards the page it belongs to; the corners away from the page are
// cut (left, bottom) or rounded (top, right).
#include "draw/path_object.h"

namespace lumbra {

enum class TabSide { kTop, kBottom, kLeft, kRight };

// The outer outline of the tab item at (x, y), w × h.
PathObject TabOuterShape(TabSide side, float x, float y, float w, float h);
// The light outline just inside it.
PathObject TabInnerShape(TabSide side, float x, float y, float w, float h);

}  // namespace lumbra
