#pragma once
// A skinned window over one ground colour with a list box and an edit that have both native
// bars. They are made after the window was skinned, so no control skin takes them; the fixture
// registers them with simulated bars the way their own skins do.
#include "tests/controls/common/control_test_environment.h"
#include "controls/scroll/scroll_overlay.h"

#include <windows.h>

#include <vector>

namespace lumbra::test {

class ScrollWindow {
public:
    // rows list rows, each wide enough to give the list a horizontal range.
    explicit ScrollWindow(int rows = 60);

    HWND Window() const { return window_.Handle(); }
    HWND List() const { return list_; }
    HWND Edit() const { return edit_; }
    const SkinWindowRecord& Record() const { return window_.Record(); }
    // Registers control in its class array with an overlay per bar that its style has.
    ScrollingElement& Register(HWND control) const;
    // A child of the window (or of parent) made now, not registered.
    HWND MakeChild(const wchar_t* className, DWORD style, RECT rect, HWND parent = nullptr) const;

private:
    ButtonWindow window_{std::initializer_list<ChildControl>{}};
    HWND list_ = nullptr;
    HWND edit_ = nullptr;
};

SCROLLBARINFO NativeBar(HWND control, ScrollBarSide side);
RECT ScreenRect(HWND window);
// count pixels of the overlay along its bar, from (x, y) on.
std::vector<COLORREF> PixelsAlong(HWND overlay, ScrollBarSide side, POINT from, int count);
// Dispatches the thread's messages for a while.
void Settle(DWORD milliseconds = 60);

}  // namespace lumbra::test
