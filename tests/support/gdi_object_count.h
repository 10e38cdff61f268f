#pragma once
// The number of GDI objects the process holds, for tests that loop and must stay flat.
#include <windows.h>

namespace lumbra::test {

DWORD GdiObjectCount();

}  // namespace lumbra::test
