#include "tests/controls/container/container_fixture.h"

#include "draw/gdi_handles.h"
#include "skin/apply_window_skin.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

namespace lumbra::test {
namespace {

constexpr wchar_t kClassName[] = L"LumbraContainerTestWindow";

void RegisterTestClass() {
    static const ATOM atom = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kClassName;
        return RegisterClassExW(&windowClass);
    }();
    (void)atom;
}

}  // namespace

ContainerWindow::ContainerWindow(const std::function<void(HWND window)>& build) {
    RegisterTestClass();
    window_ = CreateWindowExW(0, kClassName, L"容器测试", WS_POPUP | WS_CLIPCHILDREN, 40, 40, 420, 320, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    build(window_);
    ApplySkinOptions options;
    options.userResizable = false;
    ApplyWindowSkin(window_, options);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
    const SkinWindowRecord& record = Record();
    GdiObject<HBRUSH> ground(CreateSolidBrush(kGround));
    const RECT all{0, 0, record.back.Width(), record.back.Height()};
    FillRect(record.back.Dc(), &all, ground.Get());
    GdiFlush();
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

ContainerWindow::~ContainerWindow() {
    if (IsWindow(window_)) DestroyWindow(window_);
}

int ContainerWindow::Index() const { return NumberProperty(window_, kPropSkinIndex); }

SkinWindowRecord& ContainerWindow::Record() const { return *TheSkinTable().At(Index()); }

HWND MakeChild(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, RECT rect, DWORD exStyle) {
    return CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                           rect.right - rect.left, rect.bottom - rect.top, parent, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
}

void Settle() {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 100) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(10);
    }
}

}  // namespace lumbra::test
