#include "controls/edit/combo_edit_hover.h"

#include "controls/edit/combo_window_proc.h"
#include "controls/edit/edit_entry.h"

#include <mutex>
#include <unordered_map>

namespace lumbra {
namespace {

// The procedure in front of each followed edit replaced, kept here rather than in the window's
// properties: the skin may take the edit over too later and keeps its own there.
class ReplacedProcedures {
public:
    void Add(HWND edit, WNDPROC replaced) {
        const std::lock_guard lock(mutex_);
        procedures_[edit] = replaced;
    }
    WNDPROC Of(HWND edit) {
        const std::lock_guard lock(mutex_);
        const auto found = procedures_.find(edit);
        return found == procedures_.end() ? nullptr : found->second;
    }
    void Remove(HWND edit) {
        const std::lock_guard lock(mutex_);
        procedures_.erase(edit);
    }

private:
    std::mutex mutex_;
    std::unordered_map<HWND, WNDPROC> procedures_;
};

ReplacedProcedures& Replaced() {
    static ReplacedProcedures procedures;
    return procedures;
}

// The combo box that shows the look of this edit, while that box is skinned.
HWND SkinnedBoxOf(HWND edit) {
    const HWND box = GetParent(edit);
    return ComboOf(box) ? box : nullptr;
}

// A procedure in front of the edit's own, not the common controls' subclass chain: that chain is
// read from a window property, a round trip to the server at every message the edit gets.
LRESULT CALLBACK EditHoverProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC replaced = Replaced().Of(edit);
    switch (message) {
    case WM_MOUSEMOVE:
        if (const HWND box = SkinnedBoxOf(edit)) ShowComboHot(box, edit);
        break;
    case WM_MOUSELEAVE:
        if (const HWND box = SkinnedBoxOf(edit)) EndComboHot(box);
        break;
    case WM_NCDESTROY:
        // The handle may come back as another window's.
        Replaced().Remove(edit);
        break;
    }
    return replaced ? CallWindowProcW(replaced, edit, message, wParam, lParam)
                    : DefWindowProcW(edit, message, wParam, lParam);
}

}  // namespace

void FollowComboEditHover(HWND comboBox) {
    const HWND edit = FindWindowExW(comboBox, nullptr, L"Edit", nullptr);
    // Followed once: a second procedure of ours in front would hand every message to itself.
    if (!edit || Replaced().Of(edit)) return;
    const auto replaced = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditHoverProc)));
    Replaced().Add(edit, replaced);
}

}  // namespace lumbra
