/*
 * Sets up the fixture: a global test environment installs the control skins and registers a plain
 * window class whose procedure counts left-button presses in GWLP_USERDATA. StripWindow is a
 * fixed-size popup filled with kStripGround that hosts boxes of that class. The message helpers
 * use SendMessageW, so the strip's handlers run before each call returns and the tests can check
 * the result right away.
 */
#include "tests/controls/picture_button/strip_fixture.h"

#include "controls/control_skins.h"
#include "controls/picture_button/picture_button_hover.h"

#include <gtest/gtest.h>

namespace lumbra::test {
namespace {

constexpr wchar_t kBoxClass[] = L"LumbraStripTestBox";

LRESULT CALLBACK BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    // Each WM_LBUTTONDOWN that reaches this procedure adds one; a new window's user data starts at
    // zero.
    if (message == WM_LBUTTONDOWN) SetWindowLongPtrW(box, GWLP_USERDATA, GetWindowLongPtrW(box, GWLP_USERDATA) + 1);
    return DefWindowProcW(box, message, wParam, lParam);
}

// The environment's setup installs the skins and registers the box class, and AddBox relies on
// that class existing.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new SkinTestEnvironment([] {
        InstallControlSkins();
        WNDCLASSEXW boxClass{};
        boxClass.cbSize = sizeof boxClass;
        boxClass.lpfnWndProc = BoxProcedure;
        boxClass.hInstance = GetModuleHandleW(nullptr);
        boxClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        boxClass.lpszClassName = kBoxClass;
        ASSERT_TRUE(RegisterClassExW(&boxClass));
    }));

TestWindowSpec GroundOnly() {
    TestWindowSpec spec;
    spec.caption = L"按钮条测试";
    spec.style = WS_POPUP | WS_CLIPCHILDREN;
    spec.rect = {40, 40, 460, 300};
    spec.options = FixedSize();
    spec.ground = kStripGround;
    // The tests paint the strips themselves.
    spec.redraw = 0;
    return spec;
}

}  // namespace

StripWindow::StripWindow() : SkinnedTestWindow(GroundOnly()) {}

// Boxes use kBoxClass, so BoxProcedure sits under whatever the strip attaches on top.
HWND StripWindow::AddBox(RECT rect) const { return MakeChild(Handle(), kBoxClass, L"", 0, rect); }

int PressesSeen(HWND box) { return static_cast<int>(GetWindowLongPtrW(box, GWLP_USERDATA)); }

// Looks up the record kept for the strip's window; the strip must be attached.
PictureButtonRecord& StripRecord(const PictureButton& strip) { return *PictureButtonRecordOf(strip.Window()); }

void MoveTo(HWND box, POINT point) { SendMessageW(box, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y)); }
void Hover(HWND box) { SendMessageW(box, WM_MOUSEHOVER, 0, 0); }
// The timer id comes from the strip's hover code, so the tick reaches the same handler as the real
// timer.
void Tick(HWND box) { SendMessageW(box, WM_TIMER, HoverTimerId(box), 0); }
void Leave(HWND box) { SendMessageW(box, WM_MOUSELEAVE, 0, 0); }
void Press(HWND box, POINT point) { SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y)); }
void Release(HWND box, POINT point) { SendMessageW(box, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y)); }

// KillTimer returns nonzero only if that timer existed, so this both tests the timer and stops it.
bool HoverTimerWasRunning(HWND box) { return KillTimer(box, HoverTimerId(box)) != FALSE; }

}  // namespace lumbra::test
