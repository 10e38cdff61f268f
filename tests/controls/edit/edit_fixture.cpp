#include "tests/controls/edit/edit_fixture.h"

#include "controls/common/scoped_snapshot.h"
#include "skin/skin_settings.h"

#include <commctrl.h>

namespace lumbra::test {

EditWindow::EditWindow(std::optional<int> overlayAlpha) {
    SetSkinOptions(true, overlayAlpha);
    constexpr DWORD kCombo = WS_VSCROLL | CBS_HASSTRINGS;
    window_.emplace(std::initializer_list<ChildControl>{
        {L"", ES_AUTOHSCROLL, {20, 40, 160, 64}, WC_EDITW},
        {L"一\r\n二\r\n三\r\n四\r\n五\r\n六", ES_MULTILINE | WS_VSCROLL, {20, 80, 160, 140}, WC_EDITW},
        {L"", CBS_DROPDOWN | kCombo, {180, 40, 320, 160}, WC_COMBOBOXW},
        {L"", CBS_DROPDOWNLIST | kCombo, {180, 80, 320, 200}, WC_COMBOBOXW},
        {L"", CBS_SIMPLE | kCombo, {180, 120, 320, 220}, WC_COMBOBOXW},
    });
    // A sunken edge gives the edits the ring that the skin paints its frame in.
    for (const EditChild c : {kPlainEdit, kScrollingEdit}) {
        const HWND edit = Child(c);
        SetWindowLongPtrW(edit, GWL_EXSTYLE, GetWindowLongPtrW(edit, GWL_EXSTYLE) | WS_EX_CLIENTEDGE);
        SetWindowPos(edit, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        RedrawWindow(edit, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

EditWindow::~EditWindow() {
    window_.reset();
    SetSkinOptions(true);
}

HWND EditOfCombo(HWND comboBox) { return FindWindowExW(comboBox, nullptr, L"Edit", nullptr); }

COLORREF FramePixel(HWND control, POINT point) {
    const WholeWindowDC dc(control);
    return GetPixel(dc.Get(), point.x, point.y);
}

SIZE WindowSize(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    return {r.right - r.left, r.bottom - r.top};
}

void Settle() {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 100) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(10);
    }
}

}  // namespace lumbra::test
