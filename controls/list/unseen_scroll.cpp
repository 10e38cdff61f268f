#include "controls/list/unseen_scroll.h"

#include "controls/scroll/scroll_overlay.h"
#include "skin/replaced_procedure.h"

namespace lumbra {
namespace {

// The platform's own redraw switch. Turning it off validates the control and its children, so
// what they still had to paint is painted first.
class DrawingOff {
public:
    explicit DrawingOff(HWND control) : control_(control) {
        RedrawWindow(control_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        DefWindowProcW(control_, WM_SETREDRAW, FALSE, 0);
    }
    // Turning it on again changes the style, which marks the frame for a repaint though nothing
    // of it changed: the mark goes with the (empty) update region.
    ~DrawingOff() {
        DefWindowProcW(control_, WM_SETREDRAW, TRUE, 0);
        RedrawWindow(control_, nullptr, nullptr, RDW_VALIDATE | RDW_NOFRAME | RDW_NOCHILDREN);
    }
    DrawingOff(const DrawingOff&) = delete;
    DrawingOff& operator=(const DrawingOff&) = delete;

private:
    HWND control_;
};

}  // namespace

LRESULT ScrollUnseen(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    // Turning the redraw of a hidden control back on would show it, a popup (a combo box's list)
    // is a top-level window, and a native bar without an overlay must draw its new thumb: those
    // scroll with their client invalidated first.
    if ((GetWindowLongPtrW(control, GWL_STYLE) & (WS_CHILD | WS_VISIBLE)) != (WS_CHILD | WS_VISIBLE) ||
        !OverlaysCoverBars(control)) {
        RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN);
        return CallReplaced(control, message, wParam, lParam);
    }
    LRESULT result;
    {
        const DrawingOff off(control);
        result = CallReplaced(control, message, wParam, lParam);
    }
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_NOCHILDREN);
    return result;
}

}  // namespace lumbra
