/*
 * Keeps, per window, the procedure that PlaceInFront replaced, guarded by one mutex. CallBehind
 * looks that procedure up to forward a message, and falls back to DefWindowProcW for a window it
 * does not know. A window is forgotten at WM_NCDESTROY.
 */
#include "controls/common/front_procedures.h"

namespace lumbra {

// A null window is ignored, and a window already replaced is left as it is. The swap happens under
// the lock, so two threads cannot both place the procedure.
void FrontProcedures::PlaceInFront(HWND window) {
    if (!window) return;
    const std::lock_guard lock(mutex_);
    if (replaced_.contains(window)) return;
    replaced_[window] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_)));
}

LRESULT FrontProcedures::CallBehind(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The lookup is done under the lock, but the call is made after it is released, so the
    // replaced procedure may itself send messages back through here.
    WNDPROC replaced = nullptr;
    {
        const std::lock_guard lock(mutex_);
        if (const auto found = replaced_.find(window); found != replaced_.end()) {
            replaced = found->second;
            // The entry is erased before the final message is forwarded, yet WM_NCDESTROY itself
            // still reaches the replaced procedure.
            if (message == WM_NCDESTROY) replaced_.erase(found);
        }
    }
    return replaced ? CallWindowProcW(replaced, window, message, wParam, lParam)
                    : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace lumbra
