#pragma once
// Registering the program's own window classes: what differs between them, the rest alike.
#include <windows.h>

namespace lumbra {

struct WindowClass {
    const wchar_t* name = nullptr;
    WNDPROC procedure = DefWindowProcW;
    int extraBytes = 0;               // cbWndExtra
    const wchar_t* cursor = IDC_ARROW;
    HBRUSH background = nullptr;
    bool programIcon = false;         // the program's "DEFAULT_ICON", big and small
};

// Registers the class in the program's module; the atom, 0 on failure.
ATOM RegisterWindowClass(const WindowClass& type);

}  // namespace lumbra
