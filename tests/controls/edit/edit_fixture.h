#pragma once
// Edit boxes and the three combo-box styles in a skinned window over one known ground, in plain
// or translucent-control mode.
#include "tests/controls/common/control_test_environment.h"

#include <windows.h>

#include <optional>

namespace lumbra::test {

// The children in their order.
enum EditChild { kPlainEdit, kScrollingEdit, kDropDown, kDropDownList, kSimpleCombo };

class EditWindow : public SkinnedTestWindow {
public:
    // overlayAlpha: translucent-control mode with that white layer; plain mode when absent.
    explicit EditWindow(std::optional<int> overlayAlpha = std::nullopt);
};

// The edit child of a combo box.
HWND EditOfCombo(HWND comboBox);
SIZE WindowSize(HWND control);

}  // namespace lumbra::test
