// Which list-like children a skinned window registers, with which numbers and simulated bars.
#include "controls/list/list_entry.h"
#include "controls/list/list_registration.h"
#include "tests/controls/list/list_fixture.h"
#include "skin/child_registration.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace lumbra::test {
namespace {

constexpr DWORD kSortAscending = 0x10;

HWND ComboList(HWND comboBox) { return FindWindowExW(comboBox, nullptr, L"ComboLBox", nullptr); }
HWND HeaderOfList(HWND listView) { return reinterpret_cast<HWND>(SendMessageW(listView, LVM_GETHEADER, 0, 0)); }

class ListRegistration : public ::testing::Test {
protected:
    ListWindow w{{{WC_LISTBOXW, WS_BORDER | WS_VSCROLL, {10, 10, 110, 110}},
                  {WC_COMBOBOXW, CBS_SIMPLE, {120, 10, 220, 110}},
                  {WC_COMBOBOXW, CBS_DROPDOWN, {230, 10, 330, 110}},
                  {WC_LISTVIEWW, LVS_REPORT, {10, 120, 210, 220}, L"", WS_EX_CLIENTEDGE},
                  {WC_LISTVIEWW, LVS_REPORT | kSortAscending, {220, 120, 420, 220}, L"", WS_EX_CLIENTEDGE},
                  {WC_TREEVIEWW, 0, {10, 230, 210, 330}, L"", WS_EX_CLIENTEDGE},
                  {WC_IPADDRESSW, 0, {220, 230, 380, 254}},
                  {DATETIMEPICK_CLASSW, 0, {220, 270, 380, 294}}}};

    std::vector<HWND> Lists() const {
        std::vector<HWND> windows;
        for (const ControlElement& e : w.Record().lists) windows.push_back(e.window);
        return windows;
    }
    std::vector<HWND> Headers() const {
        std::vector<HWND> windows;
        for (const ControlElement& e : w.Record().headers) windows.push_back(e.window);
        return windows;
    }
};

// A drop-down combo box's list is a popup, not its child; a sorted list view (style 0x10) stays
// unskinned while its header is skinned.
TEST_F(ListRegistration, RegistersQualifyingClassesInOrder) {
    ASSERT_NE(ComboList(w.Child(1)), nullptr);
    const std::vector<HWND> expected{w.Child(0), ComboList(w.Child(1)), w.Child(3), w.Child(5), w.Child(6),
                                     w.Child(7)};
    EXPECT_EQ(Lists(), expected);
    EXPECT_EQ(Headers(), (std::vector<HWND>{HeaderOfList(w.Child(3)), HeaderOfList(w.Child(4))}));

    int position = 0;
    for (HWND list : expected) {
        ++position;
        EXPECT_EQ(NumberProperty(list, kPropSkinIndex), position);
        EXPECT_EQ(NumberProperty(list, kPropOwnerIndex), w.Index());
        EXPECT_NE(GetPropW(list, kPropOldWindowProc), nullptr);
    }
}

TEST_F(ListRegistration, PickersHaveNoSimulatedBars) {
    for (int number = 1; number <= w.Record().lists.Size(); ++number) {
        const ListEntry* entry = ListAt(w.Index(), number);
        ASSERT_NE(entry, nullptr);
        const bool picker = entry->kind == ListClass::kPicker;
        EXPECT_EQ(entry->verticalOverlay == nullptr, picker) << number;
        EXPECT_EQ(entry->horizontalOverlay == nullptr, picker) << number;
    }
}

// Subclassing a control twice would make the skin its own predecessor: every message would
// recurse until the stack ran out.
TEST_F(ListRegistration, RegisteringAgainChangesNothing) {
    RegisterChildControls(w.Index(), w.Handle());
    EXPECT_EQ(w.Record().lists.Size(), 6);
    EXPECT_EQ(w.Record().headers.Size(), 2);
    SendMessageW(w.Child(0), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"一"));
    EXPECT_EQ(SendMessageW(w.Child(0), LB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessageW(HeaderOfList(w.Child(3)), HDM_GETITEMCOUNT, 0, 0), 0);
}

// In translucent mode list views draw their texts without a ground and trees draw theirs in the
// colour that their painting keys away, once painted the colour of the background behind them.
TEST(ListRegistrationTranslucent, ClearsListAndTreeGrounds) {
    ListWindow plain{{{WC_LISTVIEWW, LVS_REPORT, {10, 10, 210, 110}}, {WC_TREEVIEWW, 0, {10, 120, 210, 220}}}};
    EXPECT_NE(SendMessageW(plain.Child(0), LVM_GETTEXTBKCOLOR, 0, 0), static_cast<LRESULT>(CLR_NONE));

    ListWindow w{{{WC_LISTVIEWW, LVS_REPORT, {10, 10, 210, 110}}, {WC_TREEVIEWW, 0, {10, 120, 210, 220}}},
                 Translucent::kYes};
    EXPECT_EQ(SendMessageW(w.Child(0), LVM_GETTEXTBKCOLOR, 0, 0), static_cast<LRESULT>(CLR_NONE));
    EXPECT_EQ(SendMessageW(w.Child(1), TVM_GETBKCOLOR, 0, 0), static_cast<LRESULT>(kGround));
}

// An address control's fields skip the frame paint only while they have no frame (a field given a
// border paints it), and keep taking what is typed into them.
TEST_F(ListRegistration, AddressFieldsPaintAFrameOnlyWhenTheyHaveOne) {
    const HWND address = w.Child(6);
    const HWND field = GetWindow(address, GW_CHILD);
    ASSERT_NE(field, nullptr);
    constexpr COLORREF kMarker = RGB(1, 2, 3);
    auto cornerAfterFramePaint = [&] {
        const HDC dc = GetWindowDC(field);
        SetPixelV(dc, 0, 0, kMarker);
        RedrawWindow(field, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        const COLORREF corner = GetPixel(dc, 0, 0);
        ReleaseDC(field, dc);
        return corner;
    };
    SetWindowLongPtrW(field, GWL_STYLE, GetWindowLongPtrW(field, GWL_STYLE) | WS_BORDER);
    SetWindowPos(field, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    EXPECT_NE(cornerAfterFramePaint(), kMarker) << "a field given a border lost its frame";

    SetFocus(field);
    for (const wchar_t digit : {L'1', L'0'}) SendMessageW(field, WM_CHAR, digit, 0);
    DWORD value = 0;
    SendMessageW(address, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&value));
    EXPECT_EQ(FIRST_IPADDRESS(value), 10);
}

}  // namespace
}  // namespace lumbra::test
