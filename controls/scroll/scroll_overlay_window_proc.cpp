/*
 * Window procedure put in place of a static control's one for each overlay, instantiated once per
 * side. WM_PAINT is answered by painting the scroll target's bar with nothing lit. WM_NCPAINT is
 * swallowed for windows without a non-client area. WM_NCDESTROY drops the engine properties before
 * and after chaining. Every other message goes to the replaced procedure through CallReplaced.
 */
#include "controls/scroll/scroll_overlay_window_proc.h"

#include "skin/replaced_procedure.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"
#include "skin/window_size.h"

namespace lumbra {
namespace {

LRESULT OnPaint(HWND window, ScrollBarSide side) {
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    // The target stored on the overlay is the edit or list control whose bar it covers.
    PaintScrollOverlay(static_cast<HWND>(EngineProperty(window, kPropScrollTarget)), side, kScrollNone);
    EndPaint(window, &paint);
    // Validated by EndPaint: the default procedure would only begin and end an empty paint.
    return 0;
}

// The properties go with the window, so nothing is left behind when its parent is destroyed.
LRESULT OnNcDestroy(HWND window, WPARAM wParam, LPARAM lParam) {
    // Read before the property is removed, since it is needed to chain the message afterwards.
    const auto replaced = reinterpret_cast<WNDPROC>(EngineProperty(window, kPropOldWindowProc));
    RemoveEngineProperty(window, kPropScrollTarget);
    RemoveEngineProperty(window, kPropOldWindowProc);
    // Without a recorded old procedure the message falls back to the default window procedure.
    const LRESULT result = replaced ? CallWindowProcW(replaced, window, WM_NCDESTROY, wParam, lParam)
                                    : DefWindowProcW(window, WM_NCDESTROY, wParam, lParam);
    // Runs after chaining, so the replaced procedure still sees its own state during WM_NCDESTROY.
    ForgetEngineProperties(window);
    return result;
}

}  // namespace

template <ScrollBarSide side>
LRESULT CALLBACK ScrollOverlayWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        return OnPaint(window, side);
    case WM_NCPAINT:
        // With no non-client area there is nothing to paint, so the message ends here.
        if (!HasNonClientArea(window)) return 0;
        return CallReplaced(window, message, wParam, lParam);
    case WM_NCDESTROY:
        return OnNcDestroy(window, wParam, lParam);
    default:
        return CallReplaced(window, message, wParam, lParam);
    }
}

// Explicit instantiations, so code elsewhere can take the address of each variant.
template LRESULT CALLBACK ScrollOverlayWindowProc<ScrollBarSide::kVertical>(HWND, UINT, WPARAM, LPARAM);
template LRESULT CALLBACK ScrollOverlayWindowProc<ScrollBarSide::kHorizontal>(HWND, UINT, WPARAM, LPARAM);

}  // namespace lumbra
