#pragma once
// What the soak driver reads from the probe inside Lumbra, and the names of the objects they meet at.
#include <windows.h>

#include <cstdint>
#include <string>

namespace lumbra::test {

struct SoakSample {
    DWORD gdiObjects = 0;
    DWORD userObjects = 0;  // Wine keeps USER handles in one table for all processes
    DWORD handles = 0;
    DWORD threads = 0;
    std::uint64_t privateBytes = 0;
};

inline std::wstring SoakObjectName(const wchar_t* what, DWORD processId) {
    return L"Local\\LumbraSoak-" + std::wstring(what) + L"-" + std::to_wstring(processId);
}

}  // namespace lumbra::test
