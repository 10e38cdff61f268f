/*
 * Turns a WindowClass into a WNDCLASSEXW and registers it. Each class gets the same module
 * instance, a system cursor and, on request, the program's icon in its large and small system
 * sizes.
 */
#include "skin/window_class.h"

namespace lumbra {
namespace {

HICON ProgramIcon(int size) {
    // LR_SHARED loads the icon by name from the program's own module as a shared icon, which the
    // caller does not destroy.
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"DEFAULT_ICON", IMAGE_ICON, size, size, LR_SHARED));
}

}  // namespace

ATOM RegisterWindowClass(const WindowClass& type) {
    WNDCLASSEXW registered{};
    registered.cbSize = sizeof(registered);
    registered.lpfnWndProc = type.procedure;
    registered.cbWndExtra = type.extraBytes;
    registered.hInstance = GetModuleHandleW(nullptr);
    // A null instance selects the system's predefined cursors, so cursor must be one of the IDC_
    // values.
    registered.hCursor = LoadCursorW(nullptr, type.cursor);
    registered.hbrBackground = type.background;
    if (type.programIcon) {
        registered.hIcon = ProgramIcon(GetSystemMetrics(SM_CXICON));
        registered.hIconSm = ProgramIcon(GetSystemMetrics(SM_CXSMICON));
    }
    registered.lpszClassName = type.name;
    return RegisterClassExW(&registered);
}

}  // namespace lumbra
