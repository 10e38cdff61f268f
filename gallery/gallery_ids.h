#pragma once
// What the gallery promises to anyone who looks at it from outside its process: its window
// class and caption, and a stable identifier for every control.
namespace lumbra::gallery {

inline constexpr wchar_t kWindowClass[] = L"LumbraGallery";
inline constexpr wchar_t kCaption[] = L"Lumbra gallery";

enum ControlId : int {
    // Buttons, check boxes and radio buttons
    kButtonsGroup = 100,
    kPushButton,
    kPushButtonDisabled,
    kPushButtonDefault,
    kCheckBox,
    kCheckBoxChecked,
    kCheckBoxDisabled,
    kThreeStateCheckBox,  // left unskinned
    kAutoRadioChecked,
    kAutoRadio,
    kPlainRadio,
    kToolbar,             // its second button is disabled
    kPictureStrip,        // four picture buttons, the first selected, a separator after the second

    // Edits and combo boxes
    kTextGroup = 200,
    kEdit,
    kEditWithScrollBars,
    kSimpleCombo,
    kDropDownCombo,
    kDropDownListCombo,   // with a current selection

    // Trackbars, progress bars and up-down controls
    kRangesGroup = 300,
    kTrackbarAtMaximum,
    kTrackbarWithSelection,
    kVerticalTrackbar,
    kProgressEmpty,
    kProgressPart,        // 60 %
    kVerticalProgressEmpty,
    kVerticalProgressPart,
    kUpDown,
    kHorizontalUpDown,

    // Lists
    kListsGroup = 400,
    kListBox,
    kReportList,          // more rows than it shows
    kReportHeader,        // the report list's own header
    kTreeView,            // expandable items, one expanded

    // Pickers and containers
    kContainersGroup = 500,
    kIpAddress,
    kDatePicker,
    kTabControl,
    kPanel,

    // Skin objects
    kTabSkinGroup = 600,
    kTabSkin,             // a tab skin: gradient page, picture item, text item, animation
};

}  // namespace lumbra::gallery
