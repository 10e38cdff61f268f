/*
 * Supplies the test helpers declared in the header. A global environment, run once per executable,
 * starts GDI+, initialises the skin engine with fixed colours and registers a window class. That
 * class's procedure counts fade-timer messages in GWLP_USERDATA and records the last WM_NCDESTROY.
 * SkinnedTestWindow creates a window of that class and then applies the skin to it, so the skin
 * sits in front of OwnProcedure. Its accessors reach the skin record through the index property
 * the skin sets. Button numbers are 1-based positions in the record's titleButtons, and the pixel
 * helpers read the record's back buffer rather than the screen.
 */
#include "skinned_test_window.h"

#include "draw/gdiplus_session.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/title_button_fade.h"
#include "skin/window_properties.h"

#include <gtest/gtest.h>

#include <memory>

namespace lumbra::test {
namespace {

constexpr wchar_t kClassName[] = L"LumbraSkinnedTestWindow";
// Set by OwnProcedure, so a test can tell whether WM_NCDESTROY got past the skin to the window's
// own procedure.
HWND gLastDestroyed = nullptr;

LRESULT CALLBACK OwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The user-data slot starts at zero and serves as a counter: each fade-timer message the skin
    // lets through adds one, and TimerMessagesSeen reads it back.
    if (message == WM_TIMER && wParam == FadeTimerId(window)) {
        SetWindowLongPtrW(window, GWLP_USERDATA, GetWindowLongPtrW(window, GWLP_USERDATA) + 1);
    }
    if (message == WM_NCDESTROY) gLastDestroyed = window;
    return DefWindowProcW(window, message, wParam, lParam);
}

class SkinEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        session_ = std::make_unique<GdiplusSession>();
        ASSERT_TRUE(session_->Ok()) << "GdiplusStartup: " << session_->Status();
        InitialiseSkinEngine();
        // The colours are written after InitialiseSkinEngine and before any test window exists, so
        // every test window paints with them.
        Skin().baseColour = 0x5A7A2E;
        Skin().accentColour = 0x51AE51;
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        // CS_DBLCLKS makes the system report a quick second click as WM_LBUTTONDBLCLK for windows
        // of this class.
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = OwnProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kClassName;
        ASSERT_TRUE(RegisterClassExW(&windowClass));
        // The real pointer stays clear of the test windows; the tests move their own.
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 5, GetSystemMetrics(SM_CYSCREEN) - 5);
    }
    // Shuts GDI+ down after the last test.
    void TearDown() override { session_.reset(); }

private:
    std::unique_ptr<GdiplusSession> session_;
};

// Registering during static initialisation makes gtest call SetUp before the first test and
// TearDown after the last; gtest takes ownership of the environment.
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new SkinEnvironment);

}  // namespace

ApplySkinOptions AllButtons() {
    ApplySkinOptions options;
    options.titleHeight = 30;
    options.userResizable = false;
    options.helpButton = true;
    options.menuButton = true;
    return options;
}

HWND LastDestroyedWindow() { return gLastDestroyed; }

LPARAM PackPoint(POINT point) { return MAKELPARAM(point.x, point.y); }

// The window is created with the class's own procedure and only then skinned. With the default
// rect {30, 30, 430, 330}, the outer size is 400×300.
SkinnedTestWindow::SkinnedTestWindow(const ApplySkinOptions& options, DWORD style, RECT rect) {
    window_ = CreateWindowExW(0, kClassName, L"皮肤测试", style, rect.left, rect.top, rect.right - rect.left,
                              rect.bottom - rect.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ApplyWindowSkin(window_, options);
}

SkinnedTestWindow::~SkinnedTestWindow() {
    // IsWindow skips windows a test already destroyed, for example through the close button or a
    // direct DestroyWindow.
    if (IsWindow(window_)) DestroyWindow(window_);
}

int SkinnedTestWindow::Index() const { return NumberProperty(window_, kPropSkinIndex); }

// No check is made: this is valid only while the window is still registered in the skin table.
SkinWindowRecord& SkinnedTestWindow::Record() const { return *TheSkinTable().At(Index()); }

LRESULT SkinnedTestWindow::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(window_, message, wParam, lParam);
}

void SkinnedTestWindow::ShowPainted() const {
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
}

int SkinnedTestWindow::Button(int kind) const {
    const auto& buttons = Record().titleButtons;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Returns i + 1 so that 0 can mean no such button; an entry at vector position 4 yields 5.
        if (buttons[i].kind == kind) return static_cast<int>(i + 1);
    }
    return 0;
}

POINT SkinnedTestWindow::ButtonCentre(int button) const {
    // Button 1 reads titleButtons[0]; 0 or a number past the end is out of range.
    const RectF& rect = Record().titleButtons[static_cast<size_t>(button - 1)].rect;
    // The float centre is truncated: a 26-wide button at X 254 gives x 267.
    return {static_cast<LONG>(rect.X + rect.Width / 2), static_cast<LONG>(rect.Y + rect.Height / 2)};
}

void SkinnedTestWindow::MoveMouse(POINT point) const { Send(WM_MOUSEMOVE, 0, PackPoint(point)); }

// Delivers the fade timer's message synchronously, so a test advances the fade one tick at a time
// without waiting for the real timer.
void SkinnedTestWindow::Tick() const { Send(WM_TIMER, FadeTimerId(window_), 0); }

int SkinnedTestWindow::TimerMessagesSeen() const {
    return static_cast<int>(GetWindowLongPtrW(window_, GWLP_USERDATA));
}

std::vector<COLORREF> SkinnedTestWindow::ButtonPixels(int button) const {
    const SkinWindowRecord& record = Record();
    const TitleButton& title = record.titleButtons[static_cast<size_t>(button - 1)];
    // Sampling starts one row below buttonsTop and stops three columns short of the width, keeping
    // the separators out; a 26-wide button gives 23 columns per row.
    const int left = static_cast<int>(title.rect.X), top = record.buttonsTop + 1;
    std::vector<COLORREF> pixels;
    for (int y = top; y < top + title.height; ++y) {
        for (int x = left; x < left + title.width - 3; ++x) pixels.push_back(GetPixel(record.back.Dc(), x, y));
    }
    return pixels;
}

COLORREF SkinnedTestWindow::BackPixel(POINT point) const { return GetPixel(Record().back.Dc(), point.x, point.y); }

void SkinnedTestWindow::SetBackPixel(POINT point, COLORREF colour) const {
    SetPixelV(Record().back.Dc(), point.x, point.y, colour);
}

std::map<UINT, int> PumpMessages(DWORD milliseconds, HWND window) {
    std::map<UINT, int> seen;
    const DWORD start = GetTickCount();
    // Unsigned subtraction keeps the elapsed time correct across a GetTickCount wrap.
    while (GetTickCount() - start < milliseconds) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // Only posted messages for the given window are counted; sent messages never come out
            // of PeekMessage.
            if (message.hwnd == window) ++seen[message.message];
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Waits up to 5 ms for new input instead of spinning, giving posted timer messages time to
        // arrive.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return seen;
}

}  // namespace lumbra::test
