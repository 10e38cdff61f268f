#include "tests/controls/common/control_test_environment.h"

#include "controls/control_skins.h"
#include "draw/gdi_handles.h"
#include "draw/gdiplus_session.h"
#include "skin/apply_window_skin.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace lumbra::test {
namespace {

constexpr wchar_t kClassName[] = L"LumbraButtonTestWindow";

LRESULT CALLBACK OwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        SetWindowLongPtrW(window, GWLP_USERDATA, GetWindowLongPtrW(window, GWLP_USERDATA) + 1);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

class ButtonEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        session_ = std::make_unique<GdiplusSession>();
        ASSERT_TRUE(session_->Ok());
        InitialiseSkinEngine();
        InstallControlSkins();
        Skin().accentColour = kAccent;
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = OwnProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kClassName;
        ASSERT_TRUE(RegisterClassExW(&windowClass));
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 5, GetSystemMetrics(SM_CYSCREEN) - 5);
    }
    void TearDown() override { session_.reset(); }

private:
    std::unique_ptr<GdiplusSession> session_;
};

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new ButtonEnvironment);

}  // namespace

ButtonWindow::ButtonWindow(std::initializer_list<ChildControl> children) {
    window_ = CreateWindowExW(0, kClassName, L"按钮测试", WS_POPUP | WS_MINIMIZEBOX, 40, 40, 360, 240, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    for (const ChildControl& c : children) {
        children_.push_back(CreateWindowExW(0, c.className, c.text, WS_CHILD | WS_VISIBLE | c.style, c.rect.left,
                                            c.rect.top, c.rect.right - c.rect.left, c.rect.bottom - c.rect.top,
                                            window_, nullptr, GetModuleHandleW(nullptr), nullptr));
    }
    ApplySkinOptions options;
    options.userResizable = false;
    ApplyWindowSkin(window_, options);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
    // One colour behind every control.
    const SkinWindowRecord& record = Record();
    GdiObject<HBRUSH> ground(CreateSolidBrush(kGround));
    const RECT all{0, 0, record.back.Width(), record.back.Height()};
    FillRect(record.back.Dc(), &all, ground.Get());
    GdiFlush();
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

ButtonWindow::~ButtonWindow() {
    if (IsWindow(window_)) DestroyWindow(window_);
}

int ButtonWindow::Index() const { return NumberProperty(window_, kPropSkinIndex); }

SkinWindowRecord& ButtonWindow::Record() const { return *TheSkinTable().At(Index()); }

int ButtonWindow::Clicks() const { return static_cast<int>(GetWindowLongPtrW(window_, GWLP_USERDATA)); }

void ButtonWindow::Mark(HWND control, POINT point) const {
    WindowDC dc(control);
    SetPixelV(dc.Get(), point.x, point.y, kMarker);
}

void Repaint(HWND control) {
    InvalidateRect(control, nullptr, FALSE);
    UpdateWindow(control);
}

COLORREF PixelOf(HWND control, POINT point) {
    WindowDC dc(control);
    return GetPixel(dc.Get(), point.x, point.y);
}

bool Near(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

std::string Hex(COLORREF colour) {
    char text[16];
    std::snprintf(text, sizeof text, "%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

int Redness(COLORREF colour) { return GetRValue(colour) - GetGValue(colour); }

int Brightness(COLORREF colour) { return GetRValue(colour) + GetGValue(colour) + GetBValue(colour); }

}  // namespace lumbra::test
