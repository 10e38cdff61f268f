// Child windows that fill a skinned window's client area below a given top.
#include "skin/skin_table.h"
#include "skin/skinned_window_proc.h"

#include <algorithm>

namespace lumbra {

void LayoutDockedPanels(int skinIndex) {
    const SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record) return;
    RECT client{};
    GetClientRect(record->window, &client);
    for (const DockedPanel& panel : record->dockedPanels) {
        if (!panel.window) continue;
        const int width = std::max(0, static_cast<int>(client.right) - 4);
        const int height = std::max(0, static_cast<int>(client.bottom) - panel.top - record->statusHeight - 3);
        MoveWindow(panel.window, 2, panel.top, width, height, TRUE);
    }
}

}  // namespace lumbra
