/*
 * Paints a registered button on demand. PaintButtonNow picks the painter by the element's kind:
 * push and decorated buttons get a window DC held for the paint, while check boxes and radio
 * buttons paint through their own painters. DrawButtonItem serves the parent's WM_DRAWITEM for
 * both push looks. RefreshButtonAfterCommand only invalidates check boxes and radio buttons.
 */
#include "controls/button/button_repaint.h"

#include "controls/button/button_entry.h"
#include "controls/common/paint_layers.h"
#include "controls/button/button_painters.h"
#include "draw/gdi_handles.h"

namespace lumbra {

void PaintButtonNow(HWND window, unsigned state, bool hot) {
    const ButtonEntry* entry = ButtonOf(window);
    if (!entry) return;
    if (hot) state |= kStateHot;
    RECT client{};
    GetClientRect(window, &client);
    switch (entry->kind) {
    case kDecoratedButton: {
        WindowDC dc(window);
        PaintDecoratedButton(window, dc.Get(), state, client);
        break;
    }
    case kPushButton: {
        WindowDC dc(window);
        PaintPushButton(window, dc.Get(), state, client);
        break;
    }
    case kRadioButton:
        PaintRadioButton(window, state);
        break;
    case kCheckBox:
        PaintCheckBox(window, state);
        break;
    }
}

void DrawButtonItem(int skinIndex, int buttonIndex, const DRAWITEMSTRUCT& item) {
    const ButtonEntry* entry = ButtonAt(skinIndex, buttonIndex);
    // The element must still belong to the item's window; a stale index draws nothing.
    if (!entry || entry->window != item.hwndItem) return;
    if (entry->kind == kPushButton) PaintPushButton(item.hwndItem, item.hDC, item.itemState, item.rcItem);
    if (entry->kind == kDecoratedButton) PaintDecoratedButton(item.hwndItem, item.hDC, item.itemState, item.rcItem);
}

void RefreshButtonAfterCommand(HWND control, WORD) {
    const ButtonEntry* entry = ButtonOf(control);
    if (entry && (entry->kind == kRadioButton || entry->kind == kCheckBox)) InvalidateRect(control, nullptr, FALSE);
}

}  // namespace lumbra
