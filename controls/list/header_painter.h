#pragma once
// The column header's skinned look: every item composed over the background snapshot behind it.
#include <windows.h>

namespace lumbra {

// Repaints every item of header number of record skinIndex into dc (header coordinates), or
// into the header's own DC when dc is null. The last item of a list view's header reaches to
// the list's right edge.
void PaintHeader(int skinIndex, int number, HDC dc = nullptr);

// The 1-based item under the x coordinate in lParam's signed low word; 0 for none. The five
// pixels at each side of an item belong to the column dividers.
int HeaderItemAt(int skinIndex, int number, LPARAM lParam);

}  // namespace lumbra
