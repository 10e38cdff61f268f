#include "resource_usage.h"

#include <psapi.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace lumbra::test {
namespace {

constexpr int kBurst = 4000;

// A burst of new handles fills the table's free slots first, so the highest slot it reaches
// less the burst's size is about the number of live handles.
template <typename Create, typename Destroy, typename Slot>
DWORD CountByBurst(Create create, Destroy destroy, Slot slot) {
    std::vector<decltype(create())> burst;
    DWORD highest = 0;
    for (int i = 0; i < kBurst; ++i) {
        const auto handle = create();
        if (!handle) break;
        burst.push_back(handle);
        highest = std::max(highest, slot(reinterpret_cast<std::uintptr_t>(handle)));
    }
    for (const auto handle : burst) destroy(handle);
    return highest > burst.size() ? highest - static_cast<DWORD>(burst.size()) : 0;
}

BOOL CALLBACK CountWindow(HWND, LPARAM count) {
    ++*reinterpret_cast<DWORD*>(count);
    return TRUE;
}

// EnumChildWindows already walks every descendant.
BOOL CALLBACK CountTopLevelWindow(HWND window, LPARAM count) {
    ++*reinterpret_cast<DWORD*>(count);
    EnumChildWindows(window, CountWindow, count);
    return TRUE;
}

}  // namespace

DWORD GdiObjectCount() {
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return count;
    return CountByBurst([] { return CreateRectRgn(0, 0, 1, 1); }, [](HRGN r) { DeleteObject(r); },
                        [](std::uintptr_t h) { return static_cast<DWORD>(h & 0xFFFF); });
}

DWORD UserObjectCount() {
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)) return count;
    // Wine numbers USER handles (windows, menus, cursors) 0x20 + 2 × slot in one table.
    return CountByBurst([] { return CreateMenu(); }, [](HMENU m) { DestroyMenu(m); },
                        [](std::uintptr_t h) { return static_cast<DWORD>(((h & 0xFFFF) - 0x20) / 2); });
}

DWORD ThreadWindowCount() {
    DWORD count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountTopLevelWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

ResourceUsage MeasureResources() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return {counters.PagefileUsage, counters.WorkingSetSize, GdiObjectCount(), UserObjectCount(), ThreadWindowCount()};
}

}  // namespace lumbra::test
