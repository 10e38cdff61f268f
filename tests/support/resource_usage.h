#pragma once
// What the process holds: memory, GDI objects and USER objects, for leak loops.
#include <windows.h>

#include <cstddef>

namespace lumbra::test {

struct ResourceUsage {
    std::size_t pagefile = 0;  // private bytes
    std::size_t workingSet = 0;
    DWORD gdiObjects = 0;
    DWORD userObjects = 0;
    DWORD threadWindows = 0;   // windows of the calling thread, children included
};

// Wine answers 0 to GetGuiResources; there the counts come from the handle tables instead and
// are good for comparing two moments of one run, not as absolute figures (GdiObjectCount:
// gdi_object_count.h).
DWORD UserObjectCount();
DWORD ThreadWindowCount();
ResourceUsage MeasureResources();

}  // namespace lumbra::test
