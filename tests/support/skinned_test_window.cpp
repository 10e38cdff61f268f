#include "skinned_test_window.h"

#include "draw/gdi_handles.h"
#include "draw/gdiplus_session.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/title_button_fade.h"
#include "skin/window_properties.h"

#include <utility>

namespace lumbra::test {
namespace {

constexpr wchar_t kClassName[] = L"LumbraSkinnedTestWindow";
HWND gLastDestroyed = nullptr;

using Seen = SkinnedTestWindow::Seen;

Seen* SeenOf(HWND window) { return reinterpret_cast<Seen*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

LRESULT CALLBACK OwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        break;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) ++SeenOf(window)->clicks;
        break;
    case WM_TIMER:
        if (wParam == FadeTimerId(window)) ++SeenOf(window)->fadeTimers;
        break;
    case WM_NCDESTROY:
        gLastDestroyed = window;
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterTestClass() {
    static const ATOM atom = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = OwnProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kClassName;
        return RegisterClassExW(&windowClass);
    }();
    EXPECT_NE(atom, 0);
}

TestWindowSpec Unshown(const ApplySkinOptions& options, DWORD style, RECT rect) {
    TestWindowSpec spec;
    spec.options = options;
    spec.style = style;
    spec.rect = rect;
    return spec;
}

}  // namespace

ApplySkinOptions AllButtons() {
    ApplySkinOptions options;
    options.titleHeight = 30;
    options.userResizable = false;
    options.helpButton = true;
    options.menuButton = true;
    return options;
}

ApplySkinOptions FixedSize() {
    ApplySkinOptions options;
    options.userResizable = false;
    return options;
}

HWND MakeChild(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, RECT rect, DWORD exStyle) {
    return CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                           rect.right - rect.left, rect.bottom - rect.top, parent, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
}

SkinnedTestWindow::SkinnedTestWindow(const TestWindowSpec& spec) {
    RegisterTestClass();
    if (spec.overlayAlpha) {
        modeBefore_ = OverlayMode{Skin().controlOverlayEnabled, Skin().controlOverlayAlpha};
        Skin().controlOverlayEnabled = true;
        Skin().controlOverlayAlpha = *spec.overlayAlpha;
    }
    const RECT& r = spec.rect;
    window_ = CreateWindowExW(0, kClassName, spec.caption, spec.style, r.left, r.top, r.right - r.left,
                              r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr), &seen_);
    for (const ChildControl& c : spec.children) {
        children_.push_back(MakeChild(window_, c.className, c.text, c.style, c.rect, c.exStyle));
        if (c.setUp) c.setUp(children_.back());
    }
    if (spec.build) spec.build(window_);
    ApplyWindowSkin(window_, spec.options);
    if (!spec.ground) return;
    ShowPainted();
    FillBack(*spec.ground);
    if (spec.redraw) RedrawWindow(window_, nullptr, nullptr, spec.redraw);
}

SkinnedTestWindow::SkinnedTestWindow(const ApplySkinOptions& options, DWORD style, RECT rect)
    : SkinnedTestWindow(Unshown(options, style, rect)) {}

SkinnedTestWindow::~SkinnedTestWindow() {
    if (IsWindow(window_)) DestroyWindow(window_);
    if (modeBefore_) {
        Skin().controlOverlayEnabled = modeBefore_->enabled;
        Skin().controlOverlayAlpha = modeBefore_->alpha;
    }
}

int SkinnedTestWindow::Index() const { return NumberProperty(window_, kPropSkinIndex); }

SkinWindowRecord& SkinnedTestWindow::Record() const { return *TheSkinTable().At(Index()); }

LRESULT SkinnedTestWindow::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(window_, message, wParam, lParam);
}

void SkinnedTestWindow::ShowPainted() const {
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
}

void SkinnedTestWindow::FillBack(COLORREF colour) const {
    const SkinWindowRecord& record = Record();
    GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    const RECT all{0, 0, record.back.Width(), record.back.Height()};
    FillRect(record.back.Dc(), &all, brush.Get());
    GdiFlush();
}

int SkinnedTestWindow::Button(int kind) const {
    const auto& buttons = Record().titleButtons;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].kind == kind) return static_cast<int>(i + 1);
    }
    return 0;
}

POINT SkinnedTestWindow::ButtonCentre(int button) const {
    const RectF& rect = Record().titleButtons[static_cast<size_t>(button - 1)].rect;
    return {static_cast<LONG>(rect.X + rect.Width / 2), static_cast<LONG>(rect.Y + rect.Height / 2)};
}

void SkinnedTestWindow::MoveMouse(POINT point) const { Send(WM_MOUSEMOVE, 0, PackPoint(point)); }

void SkinnedTestWindow::Tick() const { Send(WM_TIMER, FadeTimerId(window_), 0); }

std::vector<COLORREF> SkinnedTestWindow::ButtonPixels(int button) const {
    const SkinWindowRecord& record = Record();
    const TitleButton& title = record.titleButtons[static_cast<size_t>(button - 1)];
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

SkinTestEnvironment::SkinTestEnvironment(std::function<void()> dress) : dress_(std::move(dress)) {}

SkinTestEnvironment::~SkinTestEnvironment() = default;

void SkinTestEnvironment::SetUp() {
    session_ = std::make_unique<GdiplusSession>();
    ASSERT_TRUE(session_->Ok()) << "GdiplusStartup: " << session_->Status();
    InitialiseSkinEngine();
    dress_();
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 5, GetSystemMetrics(SM_CYSCREEN) - 5);
}

void SkinTestEnvironment::TearDown() { session_.reset(); }

HWND LastDestroyedWindow() { return gLastDestroyed; }

LPARAM PackPoint(POINT point) { return MAKELPARAM(point.x, point.y); }

std::map<UINT, int> PumpMessages(DWORD milliseconds, HWND window) {
    std::map<UINT, int> seen;
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.hwnd == window) ++seen[message.message];
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return seen;
}

}  // namespace lumbra::test
