#pragma once
// A skinned top-level window whose children (and their children) are made by the test before
// the window is skinned, over a back buffer of one known colour (kGround of control_test_environment.h).
#include "tests/controls/common/control_test_environment.h"
#include "skin/skin_record.h"

#include <windows.h>

#include <functional>

namespace lumbra::test {

class ContainerWindow {
public:
    // build makes the children of the still unskinned window.
    explicit ContainerWindow(const std::function<void(HWND window)>& build);
    ~ContainerWindow();
    ContainerWindow(const ContainerWindow&) = delete;
    ContainerWindow& operator=(const ContainerWindow&) = delete;

    HWND Handle() const { return window_; }
    int Index() const;
    SkinWindowRecord& Record() const;

private:
    HWND window_ = nullptr;
};

// A visible child; rect is left, top, right, bottom in the parent's client area.
HWND MakeChild(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, RECT rect, DWORD exStyle = 0);
// Dispatches the thread's messages for about 100 ms.
void Settle();

}  // namespace lumbra::test
