/*
 * Hooks a combo box's edit child through a FrontProcedures set, so the edit's mouse moves and
 * leaves drive the box's hot look. The hook only observes: every message, handled or not, goes on
 * to the procedure behind it.
 */
#include "controls/edit/combo_edit_hover.h"

#include "controls/common/front_procedures.h"
#include "controls/edit/combo_window_proc.h"
#include "controls/edit/edit_entry.h"

namespace lumbra {
namespace {

// Declared ahead because the hook set below is built with it before its definition.
LRESULT CALLBACK EditHoverProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);

FrontProcedures gFollowedEdits(EditHoverProc);

// The combo box that shows the look of this edit, while that box is skinned.
HWND SkinnedBoxOf(HWND edit) {
    const HWND box = GetParent(edit);
    return ComboOf(box) ? box : nullptr;
}

LRESULT CALLBACK EditHoverProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEMOVE:
        // When the parent is no longer a skinned combo box, the moves pass on untouched.
        if (const HWND box = SkinnedBoxOf(edit)) ShowComboHot(box, edit);
        break;
    case WM_MOUSELEAVE:
        if (const HWND box = SkinnedBoxOf(edit)) EndComboHot(box);
        break;
    }
    return gFollowedEdits.CallBehind(edit, message, wParam, lParam);
}

}  // namespace

void FollowComboEditHover(HWND comboBox) {
    gFollowedEdits.PlaceInFront(FindWindowExW(comboBox, nullptr, L"Edit", nullptr));
}

}  // namespace lumbra
