#pragma once
// Edit boxes and the three combo-box styles in a skinned window over one known ground, in plain
// or translucent-control mode.
#include "tests/controls/common/control_test_environment.h"

#include <windows.h>

#include <optional>

namespace lumbra::test {

enum EditChild { kPlainEdit, kScrollingEdit, kDropDown, kDropDownList, kSimpleCombo };

class EditWindow {
public:
    // overlayAlpha: translucent-control mode with that white layer; plain mode when absent.
    explicit EditWindow(std::optional<int> overlayAlpha = std::nullopt);
    ~EditWindow();

    HWND Handle() const { return window_->Handle(); }
    HWND Child(EditChild child) const { return window_->Child(child); }
    int Index() const { return window_->Index(); }
    SkinWindowRecord& Record() const { return window_->Record(); }

private:
    std::optional<ButtonWindow> window_;
};

// The edit child of a combo box.
HWND EditOfCombo(HWND comboBox);
// A pixel of the control's whole window rectangle, frame included.
COLORREF FramePixel(HWND control, POINT point);
SIZE WindowSize(HWND control);
// Dispatches the thread's messages for a moment.
void Settle();

}  // namespace lumbra::test
