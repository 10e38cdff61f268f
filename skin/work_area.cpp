/*
 * Takes the system work area, and falls back to the whole primary screen when the query fails or
 * returns an empty rectangle.
 */
#include "skin/work_area.h"

namespace lumbra {

RECT MaximizedWindowRect() {
    RECT area{};
    if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0) && area.right > area.left && area.bottom > area.top) {
        return area;
    }
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace lumbra
