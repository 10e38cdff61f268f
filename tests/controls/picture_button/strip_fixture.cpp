#include "tests/controls/picture_button/strip_fixture.h"

#include "controls/control_skins.h"
#include "controls/picture_button/picture_button_hover.h"
#include "draw/gdi_handles.h"
#include "draw/gdiplus_session.h"
#include "skin/apply_window_skin.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace lumbra::test {
namespace {

constexpr wchar_t kWindowClass[] = L"LumbraStripTestWindow";
constexpr wchar_t kBoxClass[] = L"LumbraStripTestBox";

LRESULT CALLBACK BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) SetWindowLongPtrW(box, GWLP_USERDATA, GetWindowLongPtrW(box, GWLP_USERDATA) + 1);
    return DefWindowProcW(box, message, wParam, lParam);
}

bool RegisterClassNamed(const wchar_t* name, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass) != 0;
}

class StripEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        session_ = std::make_unique<GdiplusSession>();
        ASSERT_TRUE(session_->Ok());
        InitialiseSkinEngine();
        InstallControlSkins();
        ASSERT_TRUE(RegisterClassNamed(kWindowClass, DefWindowProcW));
        ASSERT_TRUE(RegisterClassNamed(kBoxClass, BoxProcedure));
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 5, GetSystemMetrics(SM_CYSCREEN) - 5);
    }
    void TearDown() override { session_.reset(); }

private:
    std::unique_ptr<GdiplusSession> session_;
};

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new StripEnvironment);

}  // namespace

StripWindow::StripWindow() {
    window_ = CreateWindowExW(0, kWindowClass, L"按钮条测试", WS_POPUP | WS_CLIPCHILDREN, 40, 40, 420, 260, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    ApplySkinOptions options;
    options.userResizable = false;
    ApplyWindowSkin(window_, options);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
    FillGround(kStripGround);
}

StripWindow::~StripWindow() {
    if (IsWindow(window_)) DestroyWindow(window_);
}

HWND StripWindow::AddBox(RECT rect) const {
    return CreateWindowExW(0, kBoxClass, L"", WS_CHILD | WS_VISIBLE, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void StripWindow::FillGround(COLORREF colour) const {
    const SkinWindowRecord& record = *RecordOf(window_);
    GdiObject<HBRUSH> ground(CreateSolidBrush(colour));
    const RECT all{0, 0, record.back.Width(), record.back.Height()};
    FillRect(record.back.Dc(), &all, ground.Get());
    GdiFlush();
}

int PressesSeen(HWND box) { return static_cast<int>(GetWindowLongPtrW(box, GWLP_USERDATA)); }

PictureButtonRecord& StripRecord(const PictureButton& strip) { return *PictureButtonRecordOf(strip.Window()); }

void MoveTo(HWND box, POINT point) { SendMessageW(box, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y)); }
void Hover(HWND box) { SendMessageW(box, WM_MOUSEHOVER, 0, 0); }
void Tick(HWND box) { SendMessageW(box, WM_TIMER, HoverTimerId(box), 0); }
void Leave(HWND box) { SendMessageW(box, WM_MOUSELEAVE, 0, 0); }
void Press(HWND box, POINT point) { SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y)); }
void Release(HWND box, POINT point) { SendMessageW(box, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y)); }

void PaintNow(HWND window) {
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
}

COLORREF ScreenPixel(HWND window, POINT point) {
    GdiFlush();
    WindowDC dc(window);
    return GetPixel(dc.Get(), point.x, point.y);
}

void Pump(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    MSG message;
    while (GetTickCount() - start < milliseconds) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(5);
    }
}

bool HoverTimerWasRunning(HWND box) { return KillTimer(box, HoverTimerId(box)) != FALSE; }

int Brightness(COLORREF colour) { return GetRValue(colour) + GetGValue(colour) + GetBValue(colour); }

bool Near(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

}  // namespace lumbra::test
