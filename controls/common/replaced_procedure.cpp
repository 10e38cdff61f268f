/*
 * Keeps a skinned control's previous window procedure in a property on the control, so the skin's
 * procedures can hand any message back to it from the window handle alone. SubclassControl writes
 * that property and the control's numbers; the other two functions read the property back.
 */
#include "controls/common/replaced_procedure.h"

#include "skin/skin_table.h"
#include "skin/window_properties.h"

namespace lumbra {

LRESULT CallReplaced(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto replaced = reinterpret_cast<WNDPROC>(GetPropW(window, kPropOldWindowProc));
    return replaced ? CallWindowProcW(replaced, window, message, wParam, lParam)
                    : DefWindowProcW(window, message, wParam, lParam);
}

WNDPROC ProcedureBelowSkin(HWND window) {
    // Without the property the window was never subclassed here, so its current procedure is the
    // one below.
    if (const auto replaced = reinterpret_cast<WNDPROC>(GetPropW(window, kPropOldWindowProc))) return replaced;
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
}

void SubclassControl(ControlElement& element, WNDPROC procedure, int number, int skinIndex) {
    // The numbers are set before the procedure is swapped, so the new procedure finds them from
    // its first message.
    SetNumberProperty(element.window, kPropSkinIndex, number);
    SetNumberProperty(element.window, kPropOwnerIndex, skinIndex);
    element.oldWindowProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(element.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
    SetPropW(element.window, kPropOldWindowProc, reinterpret_cast<HANDLE>(element.oldWindowProc));
}

}  // namespace lumbra
