/*
 * Fills each gallery control with fixed items and puts it in one state by sending it that
 * control's own messages. Small helpers wrap the structs those messages take for list-view columns
 * and rows, tree items, trackbar and progress ranges, and toolbar buttons. Every function expects
 * the control to exist already, and most ignore what the messages return.
 */
#include "gallery/control_contents.h"

#include "gallery/gallery_ids.h"

#include <commctrl.h>

#include <string>

namespace lumbra::gallery {
namespace {

constexpr int kListBoxItems = 24;
constexpr int kReportRows = 40;  // well more than the list shows
constexpr int kRangeMaximum = 10;
constexpr int kProgressPercent = 60;

// Wraps a string pointer for messages such as CB_ADDSTRING, which copy the text during the call.
LPARAM Text(const wchar_t* text) { return reinterpret_cast<LPARAM>(text); }

void AddColumn(HWND listView, int index, const wchar_t* text, int width) {
    LVCOLUMNW column{};
    // LVCF_SUBITEM binds the column to its sub-item index, so AddRow's iSubItem 1 lands in column
    // 1.
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<wchar_t*>(text);
    column.cx = width;
    column.iSubItem = index;
    SendMessageW(listView, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

void AddRow(HWND listView, int row, const std::wstring& name, const std::wstring& value) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = const_cast<wchar_t*>(name.c_str());
    // Inserts the row with its first-column text; iSubItem is still 0 from the zeroed struct.
    SendMessageW(listView, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    item.iSubItem = 1;
    item.pszText = const_cast<wchar_t*>(value.c_str());
    // The second column's text is set after insertion, on the row given in wParam.
    SendMessageW(listView, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

HTREEITEM AddTreeItem(HWND treeView, HTREEITEM parent, const wchar_t* text) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<wchar_t*>(text);
    return reinterpret_cast<HTREEITEM>(SendMessageW(treeView, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

void SetRange(HWND trackbar, int position) {
    // The range 0 to kRangeMaximum is set without a redraw; TBM_SETPOS with TRUE then redraws once
    // at the new position.
    SendMessageW(trackbar, TBM_SETRANGE, FALSE, MAKELPARAM(0, kRangeMaximum));
    SendMessageW(trackbar, TBM_SETPOS, TRUE, position);
}

void SetProgress(HWND progressBar, int percent) {
    // A 0 to 100 range makes the position read directly as a percent.
    SendMessageW(progressBar, PBM_SETRANGE32, 0, 100);
    SendMessageW(progressBar, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
}

TBBUTTON ToolbarButton(int bitmap, int command, BYTE state) {
    TBBUTTON button{};
    button.iBitmap = bitmap;
    button.idCommand = command;
    button.fsState = state;
    button.fsStyle = BTNS_BUTTON;
    return button;
}

}  // namespace

void CheckButton(HWND button) { SendMessageW(button, BM_SETCHECK, BST_CHECKED, 0); }

void MakeIndeterminate(HWND button) { SendMessageW(button, BM_SETCHECK, BST_INDETERMINATE, 0); }

void FillComboBox(HWND comboBox) {
    for (const wchar_t* text : {L"Teal", L"Green", L"Grey"}) SendMessageW(comboBox, CB_ADDSTRING, 0, Text(text));
}

void FillAndSelectComboBox(HWND comboBox) {
    FillComboBox(comboBox);
    // Index 1 selects the second entry, Green.
    SendMessageW(comboBox, CB_SETCURSEL, 1, 0);
}

void FillListBox(HWND listBox) {
    for (int i = 1; i <= kListBoxItems; ++i) {
        // The temporary wstring lives to the end of the full expression, through the call; the
        // list gets Item 1 to Item 24.
        SendMessageW(listBox, LB_ADDSTRING, 0, Text((L"Item " + std::to_wstring(i)).c_str()));
    }
    // Selects the second item, Item 2.
    SendMessageW(listBox, LB_SETCURSEL, 1, 0);
}

// The header is the list's own; it gets an identifier and a text of its own, so that it can be
// found like the other controls.
void FillReportList(HWND listView) {
    SendMessageW(listView, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    AddColumn(listView, 0, L"Name", 150);
    AddColumn(listView, 1, L"Value", 90);
    for (int row = 0; row < kReportRows; ++row) {
        // Row r + 1 holds the value 7 × (r + 1): the first row reads 7 and the last reads 280.
        AddRow(listView, row, L"Row " + std::to_wstring(row + 1), std::to_wstring((row + 1) * 7));
    }
    LVITEMW selected{};
    selected.stateMask = LVIS_SELECTED;
    selected.state = LVIS_SELECTED;
    // With wParam 1, only the bits in stateMask change, which selects the second row.
    SendMessageW(listView, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&selected));
    // A null header is skipped.
    if (auto header = reinterpret_cast<HWND>(SendMessageW(listView, LVM_GETHEADER, 0, 0))) {
        SetWindowLongPtrW(header, GWLP_ID, kReportHeader);
        SetWindowTextW(header, L"Header");
    }
}

void FillTreeView(HWND treeView) {
    HTREEITEM skin = AddTreeItem(treeView, TVI_ROOT, L"Skin");
    for (const wchar_t* text : {L"Frame", L"Title band", L"Status strip"}) AddTreeItem(treeView, skin, text);
    HTREEITEM controls = AddTreeItem(treeView, TVI_ROOT, L"Controls");
    for (const wchar_t* text : {L"Buttons", L"Lists", L"Ranges"}) AddTreeItem(treeView, controls, text);
    AddTreeItem(treeView, TVI_ROOT, L"Drawing");
    // Only Skin is expanded and made the caret item; Controls keeps its three children collapsed.
    SendMessageW(treeView, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(skin));
    SendMessageW(treeView, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(skin));
}

void SetAddress(HWND ipAddress) { SendMessageW(ipAddress, IPM_SETADDRESS, 0, MAKEIPADDRESS(192, 168, 1, 20)); }

// A fixed day, so that every screenshot shows the same.
void SetDate(HWND datePicker) {
    SYSTEMTIME day{};
    day.wYear = 2026;
    day.wMonth = 6;
    day.wDay = 15;
    day.wDayOfWeek = 1;
    SendMessageW(datePicker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&day));
}

void SetTrackbarToMaximum(HWND trackbar) { SetRange(trackbar, kRangeMaximum); }

void SetTrackbarSelection(HWND trackbar) {
    // The thumb sits at 5 inside a selection from 3 to 7, which shows because the layout gives
    // this trackbar TBS_ENABLESELRANGE.
    SetRange(trackbar, 5);
    SendMessageW(trackbar, TBM_SETSEL, TRUE, MAKELPARAM(3, 7));
}

// kRangeMaximum / 2 puts the thumb at 5.
void SetTrackbarMiddle(HWND trackbar) { SetRange(trackbar, kRangeMaximum / 2); }

void SetProgressEmpty(HWND progressBar) { SetProgress(progressBar, 0); }

void SetProgressPart(HWND progressBar) { SetProgress(progressBar, kProgressPercent); }

void SetUpDownMiddle(HWND upDown) {
    SendMessageW(upDown, UDM_SETRANGE32, 0, kRangeMaximum);
    // Range 0 to 10, with the position at 5 in the middle.
    SendMessageW(upDown, UDM_SETPOS32, 0, kRangeMaximum / 2);
}

void AddTabs(HWND tabControl) {
    int index = 0;
    for (const wchar_t* text : {L"General", L"Skin", L"About"}) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(text);
        // index++ inserts each tab after the last, so the tabs keep the listed order.
        SendMessageW(tabControl, TCM_INSERTITEMW, static_cast<WPARAM>(index++), reinterpret_cast<LPARAM>(&item));
    }
}

// The system's small standard pictures; the second button is disabled.
void AddToolbarButtons(HWND toolbar) {
    // Must come before any button is added, so that the toolbar reads TBBUTTON at this size.
    SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // Loads the standard small bitmaps, so the STD_ indices below pick pictures from them.
    SendMessageW(toolbar, TB_LOADIMAGES, IDB_STD_SMALL_COLOR, reinterpret_cast<LPARAM>(HINST_COMMCTRL));
    const TBBUTTON buttons[] = {
        ToolbarButton(STD_FILENEW, 1, TBSTATE_ENABLED),
        ToolbarButton(STD_FILEOPEN, 2, 0),
        ToolbarButton(STD_FILESAVE, 3, TBSTATE_ENABLED),
        ToolbarButton(STD_PRINT, 4, TBSTATE_ENABLED),
    };
    // The button count comes from the array size, four.
    SendMessageW(toolbar, TB_ADDBUTTONSW, static_cast<WPARAM>(std::size(buttons)), reinterpret_cast<LPARAM>(buttons));
}

}  // namespace lumbra::gallery
