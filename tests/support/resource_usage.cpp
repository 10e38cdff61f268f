#include "resource_usage.h"

#include "gdi_object_count.h"

#include <psapi.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace lumbra::test {
namespace {

// As for GDI objects: a burst of new handles fills the table's free slots first, so the highest
// slot it reaches less the burst's size is about the number of live handles.
DWORD MenuCountByBurst() {
    constexpr int kBurst = 4000;
    std::vector<HMENU> burst;
    DWORD highest = 0;
    for (int i = 0; i < kBurst; ++i) {
        const HMENU menu = CreateMenu();
        if (!menu) break;
        burst.push_back(menu);
        // Wine numbers USER handles (windows, menus, cursors) 0x20 + 2 × slot in one table.
        const auto handle = reinterpret_cast<std::uintptr_t>(menu) & 0xFFFF;
        highest = std::max(highest, static_cast<DWORD>((handle - 0x20) / 2));
    }
    for (const HMENU menu : burst) DestroyMenu(menu);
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

DWORD UserObjectCount() {
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)) return count;
    return MenuCountByBurst();
}

DWORD ThreadWindowCount() {
    DWORD count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountTopLevelWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

ResourceUsage MeasureResources() {
    ResourceUsage usage;
    // The counting bursts grow the heaps the first time: they go before the memory is read.
    usage.gdiObjects = GdiObjectCount();
    usage.userObjects = UserObjectCount();
    usage.threadWindows = ThreadWindowCount();
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    usage.pagefile = counters.PagefileUsage;
    usage.workingSet = counters.WorkingSetSize;
    return usage;
}

}  // namespace lumbra::test
