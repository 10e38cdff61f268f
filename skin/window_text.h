#pragma once
// A window's text, whatever its length.
#include <windows.h>

#include <string>

namespace lumbra {

std::wstring WindowTextOf(HWND window);

}  // namespace lumbra
