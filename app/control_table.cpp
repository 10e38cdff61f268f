/*
 * Creates a window's controls from a ControlDef table. Each kind maps to a class and styles; the
 * common controls and the program's own classes are registered once; each created control gets the
 * font and its kind's extra setup: a tab for a page, MakeGroupBoxContainer for a group box,
 * columns for a report list. The returned vector is indexed by control id, with the window at
 * kTheWindow, so a def finds its parent only if that parent came earlier in the table. ShowTabPage
 * and TabPageText then work on tab controls made this way, finding the pages among the tab
 * control's children.
 */
#include "app/control_table.h"

#include "app/picture_box.h"
#include "app/plain_containers.h"
#include "app/transparent_label.h"

#include <commctrl.h>

#include <algorithm>

namespace lumbra {
namespace {

struct WindowKind {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

WindowKind KindOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::PictureBox:
        return {kPictureBoxClass, 0, 0};
    case ControlKind::TabControl:
        // Its tabs are not shown (the navigation boxes select the pages), so it takes no focus;
        // it holds its pages, and Tab goes on into the controls of the page shown.
        return {WC_TABCONTROLW, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    case ControlKind::TabPage:
        return {kTabPageClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    case ControlKind::GroupBox:
        return {WC_BUTTONW, BS_GROUPBOX, WS_EX_CONTROLPARENT};
    case ControlKind::TransparentLabel:
        return {kTransparentLabelClass, 0, WS_EX_TRANSPARENT};
    case ControlKind::Button:
        return {WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP, 0};
    case ControlKind::ReportList:
        return {WC_LISTVIEWW, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP, WS_EX_CLIENTEDGE};
    }
    return {};
}

void RegisterControlClasses() {
    // The function-local static runs the lambda once per process, so every CreateControls call
    // after the first skips registration.
    static const bool registered = [] {
        INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&classes);
        RegisterPictureBoxClass();
        RegisterTabPageClass();
        RegisterTransparentLabelClass();
        return true;
    }();
    (void)registered;
}

void AddColumns(HWND list, std::span<const ListColumn> columns) {
    // While it redraws, the list lays out its scroll bars and header again after every change, each
    // time a round of position messages; with redrawing held it does so once, at the end. Only a
    // shown list: giving redrawing back shows a window.
    const bool hold = (GetWindowLongPtrW(list, GWL_STYLE) & WS_VISIBLE) != 0;
    if (hold) SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    for (size_t i = 0; i < columns.size(); ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = const_cast<wchar_t*>(columns[i].text);
        column.cx = columns[i].width;
        // Column i shows sub-item i, so column 0 holds the item's own text and later columns its
        // sub-items, as the indices 1 and 2 used when filling the activity lists expect.
        column.iSubItem = static_cast<int>(i);
        SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
    if (hold) SendMessageW(list, WM_SETREDRAW, TRUE, 0);
}

void AddTab(HWND tabControl, const wchar_t* text) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(text);
    // Inserting at the current count appends, so the tabs follow the order of the pages in the
    // table.
    const auto count = SendMessageW(tabControl, TCM_GETITEMCOUNT, 0, 0);
    SendMessageW(tabControl, TCM_INSERTITEMW, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(&item));
}

// The pages of a tab control, in the order of its tabs.
std::vector<HWND> PagesOf(HWND tabControl) {
    std::vector<HWND> pages;
    for (HWND child = GetWindow(tabControl, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32] = {};
        GetClassNameW(child, name, 32);
        if (lstrcmpW(name, kTabPageClass) == 0) pages.push_back(child);
    }
    // Page ids follow the table, and so the order of the tabs.
    std::sort(pages.begin(), pages.end(), [](HWND a, HWND b) { return GetDlgCtrlID(a) < GetDlgCtrlID(b); });
    return pages;
}

}  // namespace

// A negative id, an id above the largest in the table, an id with no def and an id whose control
// failed all give nullptr.
HWND ControlOf(std::span<const HWND> controls, int id) {
    return id >= 0 && static_cast<size_t>(id) < controls.size() ? controls[static_cast<size_t>(id)] : nullptr;
}

std::vector<HWND> CreateControls(HWND window, std::span<const ControlDef> table, HFONT font) {
    RegisterControlClasses();
    // The vector spans 0 to the largest id, so ids need not be contiguous and gaps stay nullptr;
    // for example, ids 1, 2 and 7 give eight slots, of which 3 to 6 stay empty.
    int maxId = 0;
    for (const ControlDef& def : table) maxId = std::max(maxId, def.id);
    std::vector<HWND> controls(static_cast<size_t>(maxId) + 1);
    // Slot 0 holds the window, so a def whose parent is kTheWindow finds it like any other parent.
    controls[kTheWindow] = window;

    for (const ControlDef& def : table) {
        const WindowKind kind = KindOf(def.kind);
        // Pages are created hidden whatever the table says; ShowTabPage later shows one.
        const bool visible = def.visible && def.kind != ControlKind::TabPage;
        // A parent's slot is filled only when its own def has been created, which is why parents
        // must come before their children in the table.
        HWND parent = controls[static_cast<size_t>(def.parent)];
        HWND control = CreateWindowExW(kind.exStyle, kind.className, def.text,
                                       WS_CHILD | WS_CLIPSIBLINGS | kind.style | (visible ? WS_VISIBLE : 0), def.x,
                                       def.y, def.width, def.height, parent,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(def.id)), GetModuleHandleW(nullptr),
                                       nullptr);
        controls[static_cast<size_t>(def.id)] = control;
        // A control that failed keeps a nullptr slot and gets neither font nor setup; creation
        // goes on with the rest of the table.
        if (!control) continue;
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        switch (def.kind) {
        case ControlKind::TabPage:
            // The tab goes to the page's parent, the tab control, one per page in table order.
            AddTab(parent, def.text);
            break;
        case ControlKind::GroupBox:
            MakeGroupBoxContainer(control);
            break;
        case ControlKind::ReportList:
            AddColumns(control, def.columns);
            break;
        default:
            break;
        }
    }
    return controls;
}

void ShowTabPage(HWND tabControl, int index) {
    const std::vector<HWND> pages = PagesOf(tabControl);
    // Every page but the chosen one is hidden before it is shown; an index out of range leaves
    // every page hidden.
    for (size_t i = 0; i < pages.size(); ++i) {
        if (static_cast<int>(i) != index) ShowWindow(pages[i], SW_HIDE);
    }
    if (index >= 0 && static_cast<size_t>(index) < pages.size()) ShowWindow(pages[static_cast<size_t>(index)], SW_SHOW);
}

std::wstring TabPageText(HWND tabControl, int index) {
    // A longer name is cut to fit the 64-character buffer; a failed TCM_GETITEMW, such as for an
    // index with no tab, gives an empty string.
    wchar_t text[64] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = static_cast<int>(std::size(text));
    return SendMessageW(tabControl, TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) ? text
                                                                                                              : L"";
}

}  // namespace lumbra
