#include "controls/edit/combo_edit_hover.h"

#include "controls/edit/combo_window_proc.h"
#include "controls/edit/edit_entry.h"

#include <commctrl.h>

namespace lumbra {
namespace {

constexpr UINT_PTR kHoverHook = 1;

// The combo box that shows the look of this edit, while that box is skinned.
HWND SkinnedBoxOf(HWND edit) {
    const HWND box = GetParent(edit);
    return ComboOf(box) ? box : nullptr;
}

LRESULT CALLBACK EditHoverHook(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    switch (message) {
    case WM_MOUSEMOVE:
        if (const HWND box = SkinnedBoxOf(edit)) ShowComboHot(box, edit);
        break;
    case WM_MOUSELEAVE:
        if (const HWND box = SkinnedBoxOf(edit)) EndComboHot(box);
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(edit, EditHoverHook, kHoverHook);
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void FollowComboEditHover(HWND comboBox) {
    if (const HWND edit = FindWindowExW(comboBox, nullptr, L"Edit", nullptr)) {
        SetWindowSubclass(edit, EditHoverHook, kHoverHook, 0);
    }
}

}  // namespace lumbra
