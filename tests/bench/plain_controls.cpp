// A second reference of Lumbra's start-up in the bench: a plain window of the main window's size
// holding the main window's own controls, made from the same table with the same font, with no
// skin. Between the plain window and this one lies what the controls cost; beyond this one, what
// the skin costs.
#include "app/control_table.h"
#include "app/design_font.h"
#include "app/main_window_layout.h"

#include <windows.h>

namespace {

namespace mw = lumbra::main_window;

LRESULT CALLBACK PlainControlsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = PlainControlsProc;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    type.lpszClassName = L"LumbraBenchPlainControls";
    if (!RegisterClassExW(&type)) return 1;
    HWND window = CreateWindowExW(0, type.lpszClassName, L"plain controls",
                                  WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, mw::kLeft, mw::kTop,
                                  mw::kClientWidth, mw::kClientHeight, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    const lumbra::ScopedFont font = lumbra::CreateDesignFont();
    const std::vector<HWND> controls = lumbra::CreateControls(window, mw::Layout(), font.Get());
    if (controls.empty()) return 1;
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DestroyWindow(window);
    return 0;
}
