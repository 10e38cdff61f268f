#pragma once
// Walking the direct children of one class (of any class for nullptr), as each registration
// step does.
#include <windows.h>

namespace lumbra {

template <typename Each>
void ForEachChild(HWND parent, const wchar_t* className, Each each) {
    for (HWND child = FindWindowExW(parent, nullptr, className, nullptr); child;
         child = FindWindowExW(parent, child, className, nullptr)) {
        each(child);
    }
}

}  // namespace lumbra
