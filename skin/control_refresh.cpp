/*
 * Repaints translucent child controls after WM_COMMAND, choosing by the control's class name.
 * Edits repaint on scrolling and updates, and on a change also update their scroll bars. List
 * boxes and combo boxes repaint when their selection changes. Every other class goes to the
 * refreshButton hook, when one is set. Nothing happens unless overlay and child skinning are both
 * on. WM_NOTIFY repaints tree views that expand or collapse an item.
 */
#include "skin/control_refresh.h"

#include "skin/apply_window_skin.h"
#include "skin/control_skin_hooks.h"
#include "skin/skin_settings.h"

#include <commctrl.h>

namespace lumbra {
namespace {

void RefreshEdit(HWND edit, WORD notification) {
    switch (notification) {
    case EN_HSCROLL:
    case EN_VSCROLL:
    case EN_UPDATE:
        // The erase flag is TRUE, so the background under the moved text is repainted too.
        InvalidateRect(edit, nullptr, TRUE);
        break;
    case EN_CHANGE:
        InvalidateRect(edit, nullptr, FALSE);
        if (const auto update = TheControlSkinHooks().updateEditScrollBars) update(edit);
        break;
    }
}

}  // namespace

void RefreshControlAfterCommand(WPARAM wParam, LPARAM lParam) {
    const SkinSettings& settings = Skin();
    const HWND control = reinterpret_cast<HWND>(lParam);
    // A null lParam is a command from a menu or accelerator, not from a control.
    if (!settings.controlOverlayEnabled || !settings.skinChildControls || !control) return;
    const WORD notification = HIWORD(wParam);
    const std::wstring className = ClassNameOf(control);
    if (className == L"Edit") {
        RefreshEdit(control, notification);
    } else if (className == L"ListBox") {
        if (notification == LBN_SELCHANGE || notification == LBN_SELCANCEL) InvalidateRect(control, nullptr, TRUE);
    } else if (className == L"ComboBox") {
        if (notification == CBN_SELCHANGE || notification == CBN_KILLFOCUS) InvalidateRect(control, nullptr, TRUE);
    } else if (const auto refresh = TheControlSkinHooks().refreshButton) {
        refresh(control, notification);
    }
}

void RefreshControlAfterNotify(LPARAM lParam) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header) return;
    // Both the ANSI and the wide codes are handled; unlike commands, this check ignores the skin
    // settings.
    switch (header->code) {
    case TVN_ITEMEXPANDINGA:
    case TVN_ITEMEXPANDEDA:
    case TVN_ITEMEXPANDINGW:
    case TVN_ITEMEXPANDEDW:
        InvalidateRect(header->hwndFrom, nullptr, TRUE);
        break;
    }
}

}  // namespace lumbra
