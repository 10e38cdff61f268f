/*
 * Builds the list tests' window: Lists turns the children into a popup spec with the common
 * control classes registered and its own redraw turned off, and the constructor then repaints each
 * child through Redraw. AddColumn appends report columns.
 */
#include "tests/controls/list/list_fixture.h"

#include <commctrl.h>

#include <utility>

namespace lumbra::test {
namespace {

TestWindowSpec Lists(std::vector<ChildControl> children, Translucent translucent) {
    // The classes are registered before any child is made, so list, tree, date and address
    // children can be created.
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&classes);
    TestWindowSpec spec = ControlWindow(std::move(children));
    spec.caption = L"列表测试";
    spec.style = WS_POPUP | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    spec.rect = {40, 40, 600, 460};
    if (translucent == Translucent::kYes) spec.overlayAlpha = 0;
    // The children are redrawn one by one below.
    spec.redraw = 0;
    return spec;
}

}  // namespace

ListWindow::ListWindow(std::vector<ChildControl> children, Translucent translucent)
    : SkinnedTestWindow(Lists(std::move(children), translucent)) {
    Redraw();
}

void ListWindow::Redraw() const {
    for (size_t i = 0; i < ChildCount(); ++i) {
        RedrawWindow(Child(i), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    // Lets the paint messages queued by the redraws be handled.
    Settle(60);
}

void AddColumn(HWND listView, int width, const wchar_t* text) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = width;
    column.pszText = const_cast<wchar_t*>(text);
    // Inserting at the header's item count appends: a second call sees count 1 and inserts at
    // index 1.
    const auto count = SendMessageW(reinterpret_cast<HWND>(SendMessageW(listView, LVM_GETHEADER, 0, 0)),
                                    HDM_GETITEMCOUNT, 0, 0);
    SendMessageW(listView, LVM_INSERTCOLUMNW, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(&column));
}

}  // namespace lumbra::test
