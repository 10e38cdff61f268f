// Which edits and combo boxes the skin takes, what each gets, and that registering a window
// again, odd combo boxes and zero-size controls break nothing.
#include "controls/edit/combo_window_proc.h"
#include "controls/edit/edit_entry.h"
#include "controls/edit/edit_painters.h"
#include "controls/edit/edit_registration.h"
#include "controls/edit/edit_window_proc.h"
#include "controls/common/overlaid_bitmap.h"
#include "draw/gdi_handles.h"
#include "tests/controls/edit/edit_fixture.h"
#include "skin/child_registration.h"
#include "skin/skin_settings.h"
#include "skin/window_properties.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace lumbra::test {
namespace {

WNDPROC ProcedureOf(HWND window) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)); }
WNDPROC ReplacedOf(HWND window) { return reinterpret_cast<WNDPROC>(GetPropW(window, kPropOldWindowProc)); }

TEST(EditRegistration, EditsAndComboBoxesInBothModes) {
    for (const bool overlay : {false, true}) {
        SCOPED_TRACE(overlay ? "translucent" : "plain");
        const EditWindow w = overlay ? EditWindow(0) : EditWindow();
        const SkinWindowRecord& record = w.Record();
        // Three combo boxes with an edit child in two of them.
        EXPECT_EQ(record.comboBoxes.Size(), 3);
        EXPECT_EQ(record.edits.Size(), overlay ? 4 : 2);
        for (const EditChild c : {kPlainEdit, kScrollingEdit}) {
            EXPECT_EQ(ProcedureOf(w.Child(c)), &EditWindowProc);
            EXPECT_NE(ReplacedOf(w.Child(c)), nullptr);
            EXPECT_EQ(record.edits.Find(w.Child(c)), c + 1);
            EXPECT_EQ(GetPropW(w.Child(c), kPropTextColour), nullptr);
        }
        for (const EditChild c : {kDropDown, kDropDownList, kSimpleCombo}) {
            EXPECT_EQ(ProcedureOf(w.Child(c)), &ComboWindowProc);
            ASSERT_NE(ComboOf(w.Child(c)), nullptr);
        }
        const HWND comboEdit = EditOfCombo(w.Child(kDropDown));
        EXPECT_EQ(ProcedureOf(comboEdit) == &EditWindowProc, overlay);
        if (overlay) {
            EXPECT_EQ(EditOf(comboEdit)->verticalOverlay, nullptr) << "no bars for a combo box's edit";
        }
    }
}

TEST(EditRegistration, SimulatedBarsOnlyForTheBarsAtRegistration) {
    EditWindow w;
    const EditEntry* scrolling = EditOf(w.Child(kScrollingEdit));
    ASSERT_NE(scrolling, nullptr);
    EXPECT_NE(scrolling->verticalOverlay, nullptr);
    EXPECT_EQ(scrolling->horizontalOverlay, nullptr);

    const HWND plain = w.Child(kPlainEdit);
    SetWindowLongPtrW(plain, GWL_STYLE, GetWindowLongPtrW(plain, GWL_STYLE) | WS_VSCROLL);
    SetWindowPos(plain, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    RegisterChildControls(w.Index(), w.Handle());
    EXPECT_EQ(EditOf(plain)->verticalOverlay, nullptr);
}

// Edits are taken once; combo boxes (and their edits in translucent mode) again, each still
// handing its messages on to the platform's procedure rather than to itself.
TEST(EditRegistration, SameParentTwice) {
    EditWindow w(160);
    const HWND comboEdit = EditOfCombo(w.Child(kDropDown));
    const WNDPROC comboReplaced = ReplacedOf(w.Child(kDropDown));
    const WNDPROC editReplaced = ReplacedOf(comboEdit);
    RegisterChildControls(w.Index(), w.Handle());

    EXPECT_EQ(w.Record().edits.Size(), 6);
    EXPECT_EQ(w.Record().comboBoxes.Size(), 6);
    EXPECT_EQ(w.Record().edits.Find(w.Child(kPlainEdit)), 1);
    EXPECT_EQ(ComboOf(w.Child(kDropDown)), w.Record().comboBoxes.At(4));
    EXPECT_EQ(ReplacedOf(w.Child(kDropDown)), comboReplaced);
    EXPECT_EQ(ReplacedOf(comboEdit), editReplaced);
    EXPECT_NE(comboReplaced, &ComboWindowProc);

    const HWND box = w.Child(kDropDown);
    SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"甲"));
    SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"乙"));
    EXPECT_EQ(SendMessageW(box, CB_GETCOUNT, 0, 0), 1);
    wchar_t text[8] = {};
    GetWindowTextW(comboEdit, text, 8);
    EXPECT_STREQ(text, L"乙");
    UpdateWindow(w.Handle());
}

TEST(EditRegistration, DropDownListTakesItsSelectionAsText) {
    EditWindow w;
    const HWND list = w.Child(kDropDownList);
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"第一"));
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"第二"));
    SendMessageW(list, CB_SETCURSEL, 1, 0);
    RegisterComboBox(w.Index(), list);
    wchar_t text[8] = {};
    GetWindowTextW(list, text, 8);
    EXPECT_STREQ(text, L"第二");
}

// A simple combo box whose list is gone, a "ComboBox" with no children and zero-size controls
// go through every painted path without a fault and without a bitmap for an empty client.
TEST(EditRegistration, OddAndEmptyControls) {
    EditWindow w(120);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(w.Child(kSimpleCombo), &info));
    DestroyWindow(info.hwndList);
    for (const EditChild c : {kPlainEdit, kDropDown, kSimpleCombo}) {
        SetWindowPos(w.Child(c), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER);
    }
    RegisterChildControls(w.Index(), w.Handle());
    for (const EditChild c : {kPlainEdit, kScrollingEdit, kDropDown, kDropDownList, kSimpleCombo}) {
        const HWND control = w.Child(c);
        for (const UINT message : {WM_MOUSEMOVE, WM_MOUSELEAVE, WM_NCPAINT, WM_SETFOCUS, WM_KILLFOCUS, WM_LBUTTONDOWN,
                                   WM_LBUTTONUP, WM_KEYDOWN, WM_VSCROLL, WM_MOVE}) {
            SendMessageW(control, message, 0, 0);
        }
        Repaint(control);
    }
    const HWND empty = w.Child(kPlainEdit);
    EXPECT_EQ(MakeOverlaidBitmap(empty), nullptr);
    const WindowDC dc(empty);
    SendMessageW(w.Handle(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.Get()), reinterpret_cast<LPARAM>(empty));
    PaintComboBox(w.Child(kSimpleCombo), true);
    Settle(100);
}

}  // namespace
}  // namespace lumbra::test

namespace lumbra::test {
namespace {

// The simulated bar lies over the native one and its thumb follows the scrolling, whether the
// edit scrolls by message or (in translucent mode, where the window refreshes it) its text
// changes.
TEST(EditScrollBars, OverlayFollowsTheNativeBar) {
    EditWindow w(160);
    const HWND edit = w.Child(kScrollingEdit);
    const EditEntry* entry = EditOf(edit);
    ASSERT_NE(entry, nullptr);
    Settle(100);
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    ASSERT_TRUE(GetScrollBarInfo(edit, OBJID_VSCROLL, &bar));
    RECT overlay;
    GetWindowRect(entry->verticalOverlay, &overlay);
    EXPECT_TRUE(EqualRect(&overlay, &bar.rcScrollBar));
    EXPECT_TRUE(IsWindowVisible(entry->verticalOverlay));

    const LONG top = entry->verticalParts.thumb.top;
    SendMessageW(edit, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_GT(entry->verticalParts.thumb.top, top);
    SendMessageW(edit, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(entry->verticalParts.thumb.top, top);

    // Text typed at the end scrolls the edit; the window's command refresh repaints the bar.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n0"));
    Settle(100);
    EXPECT_GT(entry->verticalParts.thumb.top, top);
}

}  // namespace
}  // namespace lumbra::test
