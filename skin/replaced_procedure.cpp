/*
 * Keeps and calls the window procedure that the skin's own procedure displaced, stored in the
 * engine's property copy under kPropOldWindowProc. ReplaceProcedure stores it, HandOn reads it for
 * each message, and CallReplaced drops the window's copied properties after WM_NCDESTROY has been
 * handed on.
 */
#include "skin/replaced_procedure.h"
#include "skin/skin_table.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

namespace lumbra {

namespace {

LRESULT HandOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto replaced = reinterpret_cast<WNDPROC>(EngineProperty(window, kPropOldWindowProc));
    return replaced ? CallWindowProcW(replaced, window, message, wParam, lParam)
                    : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

LRESULT CallReplaced(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = HandOn(window, message, wParam, lParam);
    // Forgetting only after the hand-on lets the replaced procedure still read the properties
    // during WM_NCDESTROY.
    if (message == WM_NCDESTROY) ForgetEngineProperties(window);
    return result;
}

LRESULT CallReplacedBeforeTearDown(HWND window, WPARAM wParam, LPARAM lParam) {
    return HandOn(window, WM_NCDESTROY, wParam, lParam);
}

WNDPROC ReplaceProcedure(HWND window, WNDPROC procedure) {
    const auto replaced = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
    SetEngineProperty(window, kPropOldWindowProc, reinterpret_cast<HANDLE>(replaced));
    return replaced;
}

WNDPROC ProcedureBelowSkin(HWND window) {
    // A window the skin never took over reads 0 here, so its current procedure is already the one
    // beneath.
    if (const auto replaced = reinterpret_cast<WNDPROC>(EngineProperty(window, kPropOldWindowProc))) return replaced;
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
}

void SubclassControl(ControlElement& element, WNDPROC procedure, int number, int skinIndex) {
    SetNumberProperty(element.window, kPropSkinIndex, number);
    SetNumberProperty(element.window, kPropOwnerIndex, skinIndex);
    // The numbers are set before the swap, so they are there from the first message the new
    // procedure receives.
    element.oldWindowProc = ReplaceProcedure(element.window, procedure);
}

}  // namespace lumbra
