/*
 * Forwards a message to the procedure stored under kPropOldWindowProc, falling back to
 * DefWindowProcW when none is stored.
 */
#include "controls/replaced_procedure.h"

#include "skin/window_properties.h"

namespace lumbra {

LRESULT CallReplacedProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto replaced = reinterpret_cast<WNDPROC>(GetPropW(window, kPropOldWindowProc));
    return replaced ? CallWindowProcW(replaced, window, message, wParam, lParam)
                    : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace lumbra
