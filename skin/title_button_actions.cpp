// What the title buttons do, and calling the application's handlers.
#include "skin/skin_table.h"
#include "skin/skinned_window_proc.h"

namespace lumbra {

void CallHandler(SkinHandler handler, std::span<const std::int32_t> arguments) {
    if (handler) handler(arguments);
}

// The window may be gone when this returns (close, or whatever a handler does).
void RunTitleButton(int skinIndex, int button) {
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record || button < 1 || button > static_cast<int>(record->titleButtons.size())) return;
    const HWND window = record->window;
    switch (record->titleButtons[static_cast<size_t>(button - 1)].kind) {
    case kCloseButton:
        SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case kMaximizeButton:
        record->needsRepaint = true;
        record->minimized = false;
        record->maximized = !record->maximized;
        SendMessageW(window, WM_SYSCOMMAND, record->maximized ? SC_MAXIMIZE : SC_RESTORE, 0);
        break;
    case kMinimizeButton:
        record->minimized = true;
        SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        break;
    case kMenuButton:
        CallHandler(record->menuHandler, {});
        break;
    case kHelpButton:
        CallHandler(record->helpHandler, {});
        break;
    }
}

}  // namespace lumbra
