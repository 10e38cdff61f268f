#pragma once
// A skinned window over one ground colour with a list box and an edit that have both native
// bars. They are made after the window was skinned, so no control skin takes them; the fixture
// registers them with simulated bars the way their own skins do.
#include "tests/controls/common/control_test_environment.h"
#include "controls/scroll/scroll_overlay.h"

#include <windows.h>

#include <vector>

namespace lumbra::test {

class ScrollWindow : public SkinnedTestWindow {
public:
    // rows list rows, each wide enough to give the list a horizontal range.
    explicit ScrollWindow(int rows = 60);

    HWND List() const { return list_; }
    HWND Edit() const { return edit_; }
    // Registers control in its class array with an overlay per bar that its style has.
    ScrollingElement& Register(HWND control) const;

private:
    HWND list_ = nullptr;
    HWND edit_ = nullptr;
};

SCROLLBARINFO NativeBar(HWND control, ScrollBarSide side);
RECT ScreenRect(HWND window);
// count pixels of the overlay along its bar, from (x, y) on.
std::vector<COLORREF> PixelsAlong(HWND overlay, ScrollBarSide side, POINT from, int count);

}  // namespace lumbra::test
