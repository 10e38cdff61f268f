#pragma once
// Simulated scroll bars: a disabled child window over each native bar of an edit or list
// control, painting a translucent accent-tinted bar over the skinned background. The native bar
// underneath does all the scrolling; the overlay reads its geometry at every paint.
#include "skin/kept_look.h"
#include "skin/control_array.h"

#include <windows.h>

namespace lumbra {

enum class ScrollBarSide { kVertical, kHorizontal };

// Which part of a bar the pointer is over.
enum ScrollPart { kScrollNone = 0, kScrollThumb = 1, kScrollFirstArrow = 3, kScrollSecondArrow = 4 };

// Hit rectangles of one overlay in its own coordinates, inclusive on all four sides. Before the
// overlay's first paint they hold no point.
struct ScrollPartRects {
    RECT firstArrow{0, 0, -1, -1};   // up or left
    RECT secondArrow{0, 0, -1, -1};  // down or right
    RECT thumb{0, 0, -1, -1};
};

// What the element of a control with simulated bars carries: EditEntry and ListEntry derive
// from it. An overlay is null when the control has none for that bar.
struct ScrollingElement : ControlElement {
    HWND verticalOverlay = nullptr;
    HWND horizontalOverlay = nullptr;
    ScrollPartRects verticalParts;    // rewritten by every paint of the vertical overlay
    ScrollPartRects horizontalParts;
    ScrollPart verticalLit = kScrollNone;  // the part the last paint of the vertical overlay lit
    ScrollPart horizontalLit = kScrollNone;
    KeptLook verticalLook;  // each overlay's last paint
    KeptLook horizontalLook;
};

// The element of a registered control: in its owner's `edits` when its class is "Edit", else in
// `lists`; nullptr when it is not registered there or its element has no scroll fields.
ScrollingElement* ScrollingElementOf(HWND control);

// A new overlay over the control's bar on that side, a sibling of the control on top of the
// z-order. Not visible, it is 10 × 10 at (0, 0) until PlaceScrollOverlays moves and shows it.
// The caller keeps it in its element.
HWND CreateScrollOverlay(HWND control, ScrollBarSide side, bool visible);
// Shows each overlay of the control whose bar the control's style shows, hides the others, and
// moves both over their native bars.
void PlaceScrollOverlays(HWND control);
// Paints the overlay of that bar with part highlighted (kScrollNone for none); does nothing
// when the control's element has no overlay for that bar.
void PaintScrollOverlay(HWND control, ScrollBarSide side, ScrollPart part);
// The same for a pointer moving over the control's non-client area: paints only when part is not
// the part the overlay's last paint lit, since nothing else of its look follows the pointer.
void HoverScrollOverlay(HWND control, ScrollBarSide side, ScrollPart part);
// What the edit and list skins do to repaint the bars: paints each overlay whose bar the
// control's style shows, nothing highlighted.
void RepaintScrollOverlays(HWND control);
// True when every bar the control's style shows has an overlay over it.
bool OverlaysCoverBars(HWND control);
// The part of that bar under the screen point packed in lParam of a non-client mouse message,
// by the rectangles of the overlay's last paint.
ScrollPart ScrollPartAt(HWND control, ScrollBarSide side, LPARAM lParam);

}  // namespace lumbra
