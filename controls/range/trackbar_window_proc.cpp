/*
 * Routes a skinned trackbar's messages. Moves, paints and frame paints end in PaintTrackbar, while
 * mouse moves and leaves switch the entry's hot flag that enlarges the thumb. Apart from WM_PAINT,
 * WM_ERASEBKGND and WM_NCPAINT, every message still reaches the replaced procedure afterwards. A
 * window without an entry goes straight through.
 */
#include "controls/common/hover_tracking.h"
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
    // The owner index becomes PaintTrackbar's owner, and the skin index becomes its position.
    PaintTrackbar(NumberProperty(window, kPropOwnerIndex), NumberProperty(window, kPropSkinIndex));
}

void OnMouseMove(HWND window, TrackbarEntry& entry) {
    SkinWindowRecord* record = NoteMouseOver(window);
    // While the hot look already shows for this kind, later moves skip the repaint.
    if (!record || HotLookShows(*record, HoverKind::kTrackbar)) return;
    entry.hot = true;
    Paint(window);
    NoteHotLookShown(*record, HoverKind::kTrackbar);
}

void OnMouseLeave(HWND window, TrackbarEntry& entry) {
    NoteMouseLeft(window);
    entry.hot = false;
    Paint(window);
}

}  // namespace

LRESULT CALLBACK TrackbarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TrackbarEntry* entry = TrackbarOf(window);
    if (!entry) return CallReplaced(window, message, wParam, lParam);
    switch (message) {
    case WM_MOVE:
        Paint(window);
        break;
    case WM_PAINT:
        return PaintInstead(window, [window] { Paint(window); });
    case WM_ERASEBKGND:
        return EraseNothing(wParam);
    case WM_NCPAINT:
        if (FrameNeedsItsOwnPaint(window)) Paint(window);
        // Returning 1 without calling the replaced procedure keeps the native frame undrawn. When
        // the frame needs its own paint, the whole control, frame included, is repainted instead.
        return 1;
    case WM_MOUSEMOVE:
        OnMouseMove(window, *entry);
        break;
    case WM_MOUSELEAVE:
        OnMouseLeave(window, *entry);
        break;
    }
    return CallReplaced(window, message, wParam, lParam);
}

}  // namespace lumbra
