#include "skin/background_snapshot.h"

#include <commctrl.h>

namespace lumbra {

// The page is what the rows of tabs leave of the client area, less the one-pixel line where
// the tabs meet it. The first tab's size stands for every tab's.
RECT TabPageRect(HWND tabControl) {
    const LONG rows = static_cast<LONG>(SendMessageW(tabControl, TCM_GETROWCOUNT, 0, 0));
    RECT tab{};
    SendMessageW(tabControl, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tab));
    const LONG tabWidth = tab.right - tab.left;
    const LONG tabHeight = tab.bottom - tab.top;
    RECT client{};
    GetClientRect(tabControl, &client);
    const LONG_PTR style = GetWindowLongPtrW(tabControl, GWL_STYLE);
    const bool vertical = (style & TCS_VERTICAL) != 0;
    const bool rightOrBottom = (style & TCS_RIGHT) != 0;  // TCS_RIGHT and TCS_BOTTOM are one bit
    if (vertical && rightOrBottom) return RECT{0, 0, client.right - rows * tabWidth - 1, client.bottom};
    if (rightOrBottom) return RECT{0, 0, client.right, client.bottom - rows * tabHeight - 1};
    if (vertical) return RECT{rows * tabWidth + 1, 0, client.right, client.bottom};
    return RECT{0, rows * tabHeight + 1, client.right, client.bottom};
}

}  // namespace lumbra
