/*
 * Builds the skinned test window used by the edit tests: two edits and three combo boxes, with an
 * optional white layer that selects translucent-control mode. After creation, both edits are given
 * a client edge. Helpers find a combo box's edit child and measure a control's outer size.
 */
#include "tests/controls/edit/edit_fixture.h"

#include <commctrl.h>

namespace lumbra::test {
namespace {

TestWindowSpec EditsAndComboBoxes(std::optional<int> overlayAlpha) {
    // Shared by all three combo boxes; only their CBS_ type differs.
    constexpr DWORD kCombo = WS_VSCROLL | CBS_HASSTRINGS;
    // The order must match EditChild, since Child(c) picks the controls by that enum.
    TestWindowSpec spec = ControlWindow({
        {WC_EDITW, ES_AUTOHSCROLL, {20, 40, 160, 64}},
        {WC_EDITW, ES_MULTILINE | WS_VSCROLL, {20, 80, 160, 140}, L"一\r\n二\r\n三\r\n四\r\n五\r\n六"},
        {WC_COMBOBOXW, CBS_DROPDOWN | kCombo, {180, 40, 320, 160}},
        {WC_COMBOBOXW, CBS_DROPDOWNLIST | kCombo, {180, 80, 320, 200}},
        {WC_COMBOBOXW, CBS_SIMPLE | kCombo, {180, 120, 320, 220}},
    });
    // Absent leaves plain mode; a value sets the white layer's alpha.
    spec.overlayAlpha = overlayAlpha;
    return spec;
}

}  // namespace

EditWindow::EditWindow(std::optional<int> overlayAlpha) : SkinnedTestWindow(EditsAndComboBoxes(overlayAlpha)) {
    // A sunken edge gives the edits the ring that the skin paints its frame in.
    for (const EditChild c : {kPlainEdit, kScrollingEdit}) {
        const HWND edit = Child(c);
        // A changed frame style takes effect only after SWP_FRAMECHANGED. The redraw then paints
        // the new ring at once.
        SetWindowLongPtrW(edit, GWL_EXSTYLE, GetWindowLongPtrW(edit, GWL_EXSTYLE) | WS_EX_CLIENTEDGE);
        SetWindowPos(edit, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        RedrawWindow(edit, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// A drop-down-list combo box has no edit child, so this gives null for it.
HWND EditOfCombo(HWND comboBox) { return FindWindowExW(comboBox, nullptr, L"Edit", nullptr); }

// The outer size includes the frame and bars, unlike the client rectangle.
SIZE WindowSize(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    return {r.right - r.left, r.bottom - r.top};
}

}  // namespace lumbra::test
