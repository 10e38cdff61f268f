#pragma once
// A skinned window holding trackbars, progress bars or up-down controls made before it was
// skinned, over a back buffer of one known colour (the ground of control_test_environment.h).
#include "tests/controls/common/control_test_environment.h"
#include "skin/skin_record.h"

#include <windows.h>

#include <initializer_list>
#include <vector>

namespace lumbra::test {

struct RangeChild {
    const wchar_t* className;
    DWORD style;                       // WS_CHILD | WS_VISIBLE are added
    RECT rect;                         // left, top, right, bottom in the window's client area
    void (*setUp)(HWND) = nullptr;     // before the window is skinned
};

class RangeWindow {
public:
    explicit RangeWindow(std::initializer_list<RangeChild> children);
    ~RangeWindow();
    RangeWindow(const RangeWindow&) = delete;
    RangeWindow& operator=(const RangeWindow&) = delete;

    HWND Handle() const { return window_; }
    HWND Child(size_t i) const { return children_[i]; }
    int Index() const;
    SkinWindowRecord& Record() const;

private:
    HWND window_ = nullptr;
    std::vector<HWND> children_;
};

// A pixel of the control's whole window, frame included.
COLORREF WindowPixelOf(HWND control, POINT point);
// Marks a pixel of the control's whole window, to see whether the control paints it again.
void MarkWindowPixel(HWND control, POINT point);
// Dispatches the thread's pending messages.
void Settle();

}  // namespace lumbra::test
