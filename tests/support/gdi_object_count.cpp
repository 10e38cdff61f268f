#include "gdi_object_count.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace lumbra::test {

// Wine answers 0 to GetGuiResources. There, the live GDI objects show through the handle table:
// a burst of new handles fills the free slots first, so the highest slot index it reaches
// less the burst's size is about the number of live objects.
DWORD GdiObjectCount() {
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return count;
    constexpr int kBurst = 4000;
    std::vector<HRGN> burst;
    DWORD highest = 0;
    for (int i = 0; i < kBurst; ++i) {
        HRGN region = CreateRectRgn(0, 0, 1, 1);
        if (!region) break;
        burst.push_back(region);
        highest = std::max(highest, static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(region) & 0xFFFF));
    }
    for (HRGN region : burst) DeleteObject(region);
    return highest > burst.size() ? highest - static_cast<DWORD>(burst.size()) : 0;
}

}  // namespace lumbra::test
