/*
 * Routes a registered column header's mouse and paint messages to the header painter, and keeps
 * the entry's hot and pressed state. Mouse moves and leaves update hotItem and repaint when the
 * item shown hot changes. Button messages record the pressed item. Paint, erase and frameless
 * non-client paint are answered here; every other message, including the mouse and button messages
 * once handled, goes on to the replaced procedure.
 */
#include "controls/list/header_window_proc.h"

#include "controls/common/hover_tracking.h"
#include "controls/list/header_painter.h"
#include "controls/list/list_entry.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"
#include "skin/window_size.h"

namespace lumbra {
namespace {

struct HeaderRef {
    int skinIndex;
    int number;
};

// Reads the same two properties, in the same order, that HeaderOf uses to find the entry.
HeaderRef RefOf(HWND window) {
    return {NumberProperty(window, kPropOwnerIndex), NumberProperty(window, kPropSkinIndex)};
}

// Only a change of the item under the mouse repaints, and only a header with buttons looks
// different when hot.
void OnMouseMove(HWND window, HeaderEntry& entry, LPARAM lParam) {
    SkinWindowRecord* record = NoteMouseOver(window);
    // Without a record the move is handed on and no hot state changes.
    if (!record) return;
    const HeaderRef ref = RefOf(window);
    entry.hot = true;
    entry.hotItem = HeaderItemAt(ref.skinIndex, ref.number, lParam);
    // While the button is held, a new hot item is neither repainted nor marked painted, so the
    // first move after release repaints it.
    if (entry.hotItem != entry.paintedHotItem && entry.hotItem > 0 && !entry.pressing) {
        if (entry.hasButtons) PaintHeader(ref.skinIndex, ref.number);
        entry.paintedHotItem = entry.hotItem;
    } else if (entry.hotItem == 0) {
        entry.hot = false;
        if (entry.paintedHotItem != 0 && entry.hasButtons) PaintHeader(ref.skinIndex, ref.number);
        entry.paintedHotItem = 0;
    }
    NoteHotLookShown(*record, HoverKind::kHeader);
}

void OnMouseLeave(HWND window, HeaderEntry& entry) {
    NoteMouseLeft(window);
    const HeaderRef ref = RefOf(window);
    entry.paintedHotItem = 0;
    entry.hotItem = 0;
    entry.hot = false;
    // The header is repainted on leave whether or not it has buttons.
    PaintHeader(ref.skinIndex, ref.number);
}

LRESULT OnPaint(HWND window) {
    const HeaderRef ref = RefOf(window);
    PAINTSTRUCT paint;
    // The items are painted into BeginPaint's DC, which is clipped to the update region.
    BeginPaint(window, &paint);
    PaintHeader(ref.skinIndex, ref.number, paint.hdc);
    EndPaint(window, &paint);
    // Validated by EndPaint: the default procedure would only begin and end an empty paint.
    return 0;
}

}  // namespace

// The header's image list is not the skin's to release: WM_NCDESTROY goes on untouched.
LRESULT CALLBACK HeaderWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HeaderEntry* entry = HeaderOf(window);
    if (!entry) return CallReplaced(window, message, wParam, lParam);
    switch (message) {
    case WM_MOUSEMOVE:
        OnMouseMove(window, *entry, lParam);
        break;
    case WM_MOUSELEAVE:
        OnMouseLeave(window, *entry);
        break;
    case WM_MOVE: {
        const HeaderRef ref = RefOf(window);
        // The header is repainted after a move, since the background snapshot behind it depends on
        // its place.
        PaintHeader(ref.skinIndex, ref.number);
        break;
    }
    case WM_NCPAINT:
        if (!HasNonClientArea(window)) return 0;
        break;
    case WM_ERASEBKGND:
        // Nothing is erased, because the items' paint covers the ground; returning 1 reports the
        // background as erased.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return 1;
    case WM_PAINT:
        return OnPaint(window);
    case WM_LBUTTONDOWN:
        entry->pressing = true;
        // A press in a divider zone or past the items leaves pressedItem at the 0 set by the last
        // button-up.
        if (entry->hotItem > 0) entry->pressedItem = entry->hotItem;
        break;
    case WM_LBUTTONUP:
        entry->pressing = false;
        entry->pressedItem = 0;
        break;
    }
    return CallReplaced(window, message, wParam, lParam);
}

}  // namespace lumbra
