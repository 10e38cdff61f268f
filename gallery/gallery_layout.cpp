/*
 * Describes every gallery control as one row of a constant table that GalleryControls exposes as a
 * span. Each row gives the identifier, window class, text, style, place and size in client pixels,
 * an optional function that fills the control, and an extended style. The creator walks the rows
 * in order, so the group boxes at the end come after every control they frame. WS_GROUP flags
 * split the radios into the auto pair and the plain radio alone, and the toolbar's flag closes
 * that second group.
 */
#include "gallery/gallery_layout.h"

#include "gallery/control_contents.h"
#include "gallery/gallery_ids.h"
#include "gallery/picture_strip.h"

#include <commctrl.h>

#include <array>

namespace lumbra::gallery {
namespace {

// Buttons are tab stops; the disabled and default rows add WS_DISABLED or swap in
// BS_DEFPUSHBUTTON.
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
// BS_AUTOCHECKBOX toggles itself when clicked; the Checked row gets its tick from CheckButton
// after creation.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// A plain border and tab stop for the list box, report list and tree view. Each adds its own class
// styles and is 254 pixels high from y 396, ending at y 650, inside the Lists box that ends at
// 664.
constexpr DWORD kListFrame = WS_BORDER | WS_TABSTOP;
// WS_VSCROLL gives the combo lists a scroll bar. For the drop-down rows the height 160 includes
// the dropped list, while CBS_NOINTEGRALHEIGHT keeps the simple combo's 120 pixels exact.
constexpr DWORD kCombo = WS_VSCROLL | WS_TABSTOP;
// TBS_AUTOTICKS draws a tick for each step of the 0 to 10 range that the prepare functions set.
constexpr DWORD kTrackbar = TBS_AUTOTICKS | WS_TABSTOP;
// Placed by the table, not along the window's top edge.
constexpr DWORD kToolbarStyle = CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER;

// The window clips its children: only a transparent group box lets it paint what lies inside.
constexpr DWORD kGroupExStyle = WS_EX_TRANSPARENT;

// A first line wider than the 272-pixel box and nine more lines give both scroll bars something to
// scroll.
constexpr wchar_t kScrollingText[] =
    L"Scroll bars: this line runs on past the right edge of the box\r\n"
    L"2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10";

// Five sections in a grid: buttons, texts and ranges above, lists and containers below.
constexpr auto kControls = std::to_array<GalleryControl>({
    {kPushButton, WC_BUTTONW, L"Push", kPush, 28, 66, 84, 26},
    {kPushButtonDisabled, WC_BUTTONW, L"Disabled", kPush | WS_DISABLED, 122, 66, 84, 26},
    {kPushButtonDefault, WC_BUTTONW, L"Default", BS_DEFPUSHBUTTON | WS_TABSTOP, 216, 66, 84, 26},
    {kCheckBox, WC_BUTTONW, L"Check box", kCheck, 28, 110, 130, 20},
    {kCheckBoxChecked, WC_BUTTONW, L"Checked", kCheck, 170, 110, 130, 20, CheckButton},
    {kCheckBoxDisabled, WC_BUTTONW, L"Unavailable", kCheck | WS_DISABLED, 28, 138, 130, 20},
    {kThreeStateCheckBox, WC_BUTTONW, L"Three-state", BS_AUTO3STATE | WS_TABSTOP, 170, 138, 130, 20,
     MakeIndeterminate},
    {kAutoRadioChecked, WC_BUTTONW, L"Auto radio", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 28, 180, 130, 20,
     CheckButton},
    {kAutoRadio, WC_BUTTONW, L"Auto radio 2", BS_AUTORADIOBUTTON, 170, 180, 130, 20},
    {kPlainRadio, WC_BUTTONW, L"Plain radio", BS_RADIOBUTTON | WS_GROUP | WS_TABSTOP, 28, 208, 130, 20},
    {kToolbar, TOOLBARCLASSNAMEW, L"Toolbar", kToolbarStyle | WS_GROUP, 28, 250, 272, 28, AddToolbarButtons},
    {kPictureStrip, kPictureStripClass, L"Picture buttons", 0, 28, 286, 272, 70},

    // Sunken edges: the ring the edit skin paints its frame in.
    {kEdit, WC_EDITW, L"Edit", ES_AUTOHSCROLL | WS_GROUP | WS_TABSTOP, 340, 66, 272, 24, nullptr, WS_EX_CLIENTEDGE},
    {kEditWithScrollBars, WC_EDITW, kScrollingText,
     ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP, 340, 102, 272, 96, nullptr,
     WS_EX_CLIENTEDGE},
    {kSimpleCombo, WC_COMBOBOXW, L"Simple", CBS_SIMPLE | CBS_NOINTEGRALHEIGHT | kCombo, 340, 212, 130, 120,
     FillComboBox},
    {kDropDownCombo, WC_COMBOBOXW, L"Drop-down", CBS_DROPDOWN | kCombo, 482, 212, 130, 160, FillComboBox},
    {kDropDownListCombo, WC_COMBOBOXW, L"", CBS_DROPDOWNLIST | kCombo, 482, 248, 130, 160, FillAndSelectComboBox},

    {kTrackbarAtMaximum, TRACKBAR_CLASSW, L"Maximum", kTrackbar, 652, 66, 280, 30, SetTrackbarToMaximum},
    {kTrackbarWithSelection, TRACKBAR_CLASSW, L"Selection", kTrackbar | TBS_ENABLESELRANGE, 652, 102, 280, 30,
     SetTrackbarSelection},
    {kProgressEmpty, PROGRESS_CLASSW, L"0 %", 0, 652, 146, 280, 18, SetProgressEmpty},
    {kProgressPart, PROGRESS_CLASSW, L"60 %", 0, 652, 172, 280, 18, SetProgressPart},
    {kVerticalTrackbar, TRACKBAR_CLASSW, L"Vertical", kTrackbar | TBS_VERT, 652, 206, 32, 140, SetTrackbarMiddle},
    {kVerticalProgressEmpty, PROGRESS_CLASSW, L"Vertical 0 %", PBS_VERTICAL, 702, 206, 18, 140, SetProgressEmpty},
    {kVerticalProgressPart, PROGRESS_CLASSW, L"Vertical 60 %", PBS_VERTICAL, 732, 206, 18, 140, SetProgressPart},
    {kUpDown, UPDOWN_CLASSW, L"Up-down", UDS_ARROWKEYS, 770, 206, 20, 44, SetUpDownMiddle},
    {kHorizontalUpDown, UPDOWN_CLASSW, L"Left-right", UDS_HORZ | UDS_ARROWKEYS, 808, 206, 44, 22, SetUpDownMiddle},

    {kListBox, WC_LISTBOXW, L"List box", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | kListFrame, 28, 396, 140,
     254, FillListBox},
    {kReportList, WC_LISTVIEWW, L"Report", LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL | kListFrame, 180, 396, 264,
     254, FillReportList},
    {kTreeView, WC_TREEVIEWW, L"Tree",
     TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | kListFrame, 456, 396, 156, 254,
     FillTreeView},

    {kIpAddress, WC_IPADDRESSW, L"", WS_TABSTOP, 652, 396, 136, 24, SetAddress},
    {kDatePicker, DATETIMEPICK_CLASSW, L"", WS_TABSTOP, 800, 396, 132, 24, SetDate},
    {kTabControl, WC_TABCONTROLW, L"Tabs", WS_TABSTOP, 652, 432, 280, 110, AddTabs},
    {kPanel, WC_STATICW, L"Panel", SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN, 652, 554, 280, 96},

    {kTabSkin, WC_TABCONTROLW, L"Tab skin", 0, 28, 690, 428, 44},

    {kButtonsGroup, WC_BUTTONW, L"Buttons", BS_GROUPBOX | BS_LEFT, 14, 40, 300, 320, nullptr, kGroupExStyle},
    {kTextGroup, WC_BUTTONW, L"Edits and combo boxes", BS_GROUPBOX | BS_CENTER, 326, 40, 300, 320, nullptr,
     kGroupExStyle},
    {kRangesGroup, WC_BUTTONW, L"Ranges", BS_GROUPBOX | BS_RIGHT, 638, 40, 308, 320, nullptr, kGroupExStyle},
    {kListsGroup, WC_BUTTONW, L"Lists", BS_GROUPBOX | BS_LEFT, 14, 372, 612, 292, nullptr, kGroupExStyle},
    {kContainersGroup, WC_BUTTONW, L"Pickers and containers", BS_GROUPBOX | BS_CENTER, 638, 372, 308, 292, nullptr,
     kGroupExStyle},
    {kTabSkinGroup, WC_BUTTONW, L"Tab skin", BS_GROUPBOX | BS_LEFT, 14, 672, 456, 68, nullptr, kGroupExStyle},
});

}  // namespace

// Returns a view over the static table, valid for the whole program. Rows nest by rectangle: the
// Buttons box spans x 14 to 314 and y 40 to 360, and its lowest member, the picture strip, ends at
// y 286 + 70 = 356. The top row starts at y 40, clear of the 30-pixel kTitleHeight band.
std::span<const GalleryControl> GalleryControls() { return kControls; }

}  // namespace lumbra::gallery
