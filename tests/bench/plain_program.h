#pragma once
// The start-up references of the bench: a plain window program of the main window's size and
// style that paints its ground, shows itself and waits to be closed. Header-only, so that the
// floor links nothing but the system.
#include <windows.h>

namespace lumbra::bench {

inline LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// Runs the program; fill puts what it holds into the window before it is shown and says
// whether it could.
template <typename Fill>
int RunPlainWindow(HINSTANCE instance, const wchar_t* className, DWORD style, Fill fill) {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = PlainWindowProc;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    type.lpszClassName = className;
    if (!RegisterClassExW(&type)) return 1;
    HWND window = CreateWindowExW(0, className, L"plain window", style, 50, 50, 615, 458, nullptr, nullptr, instance,
                                  nullptr);
    if (!window || !fill(window)) return 1;
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

}  // namespace lumbra::bench
