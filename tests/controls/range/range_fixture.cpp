/*
 * Builds the range tests' window from the common control window, with the trackbar, progress bar
 * and up-down classes registered first.
 */
#include "tests/controls/range/range_fixture.h"

#include <commctrl.h>

#include <utility>

namespace lumbra::test {

TestWindowSpec RangeWindow(std::vector<ChildControl> children) {
    // Registers the three classes before any child of these classes is made from the spec.
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES | ICC_PROGRESS_CLASS | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&classes);
    TestWindowSpec spec = ControlWindow(std::move(children));
    spec.caption = L"范围测试";
    spec.rect = {40, 40, 440, 340};
    spec.redraw |= RDW_FRAME;
    return spec;
}

}  // namespace lumbra::test
