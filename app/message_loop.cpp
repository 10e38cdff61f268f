/*
 * Fetches and dispatches the user-interface thread's messages, offering each to the dialog keys
 * before translation.
 */
#include "app/message_loop.h"

#include "app/dialog_keys.h"

namespace lumbra {

int RunMessageLoop() {
    MSG message;
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(message.wParam);
        // GetMessageW failed: the loop ends, returning 0.
        if (got == -1) return 0;
        DispatchUserMessage(message);
    }
}

void DispatchUserMessage(const MSG& message) {
    if (HandleDialogKey(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace lumbra
