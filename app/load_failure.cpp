#include "app/load_failure.h"

#include "app/main_window_controls.h"
#include "app/worker_thread.h"
#include "skin/message_box.h"

namespace lumbra {

void ReportLoadFailure(HWND window, const std::wstring& message, UINT style) {
    // A fetch cut short because the program is closing is no failure to tell the user about,
    // and a message closed by that stop was not answered by the user.
    if (StopRequested()) return;
    SkinnedMessageBox(window, message, style, L"盒子提示：");
    if (StopRequested()) return;
    // The window's thread ends the process, so the tray icon goes with it.
    PostMessageW(window, kEndProcess, 0, 0);
}

}  // namespace lumbra
