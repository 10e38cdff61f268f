/*
 * The window procedure for skinned progress bars. It paints the whole window itself on move, paint
 * and frame paint, skips background erasing, and hands every other message to the replaced
 * procedure. An unregistered window gets the replaced procedure for all of its messages. Paint
 * finds the bar through the owner and skin index properties.
 */
#include "controls/range/frame_paint.h"
#include "controls/range/range_entries.h"
#include "controls/range/range_painters.h"
#include "controls/range/range_window_procs.h"
#include "controls/common/self_painting.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

namespace lumbra {
namespace {

void Paint(HWND window) {
    PaintProgressBar(NumberProperty(window, kPropOwnerIndex), NumberProperty(window, kPropSkinIndex));
}

}  // namespace

LRESULT CALLBACK ProgressWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!ProgressBarOf(window)) return CallReplaced(window, message, wParam, lParam);
    switch (message) {
    case WM_MOVE:
        Paint(window);
        break;
    case WM_PAINT:
        return PaintInstead(window, [window] { Paint(window); });
    case WM_ERASEBKGND:
        return EraseNothing(wParam);
    case WM_NCPAINT:
        // Returning 1 without calling the replaced procedure stops the control from drawing its
        // own frame. Paint draws the frame only when no client paint is coming.
        if (FrameNeedsItsOwnPaint(window)) Paint(window);
        return 1;
    }
    return CallReplaced(window, message, wParam, lParam);
}

}  // namespace lumbra
