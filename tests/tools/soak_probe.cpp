// soak_probe.dll: loaded into a running Lumbra by the soak driver. Wine answers 0 to
// GetGuiResources for any process, so what Lumbra holds is counted from inside it: on each
// request the probe's thread counts and writes the figures where the driver reads them.
#include "soak_sample.h"

#include "gdi_object_count.h"
#include "resource_usage.h"

#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using lumbra::test::SoakSample;
using lumbra::test::SoakObjectName;

DWORD ThreadCount() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 0;
    DWORD count = 0;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
    }
    CloseHandle(snapshot);
    return count;
}

// Wine answers 0 to GetProcessHandleCount. A burst of new handles fills the table's free slots
// first, and handle values are four times a slot's number plus four.
DWORD HandleCount() {
    DWORD count = 0;
    if (GetProcessHandleCount(GetCurrentProcess(), &count) && count) return count;
    constexpr int kBurst = 2000;
    std::vector<HANDLE> burst;
    DWORD highest = 0;
    for (int i = 0; i < kBurst; ++i) {
        const HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        if (!event) break;
        burst.push_back(event);
        highest = std::max(highest, static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(event) / 4));
    }
    for (const HANDLE event : burst) CloseHandle(event);
    return highest > burst.size() ? highest - static_cast<DWORD>(burst.size()) : 0;
}

SoakSample Measure() {
    SoakSample sample;
    sample.gdiObjects = lumbra::test::GdiObjectCount();
    sample.userObjects = lumbra::test::UserObjectCount();
    sample.handles = HandleCount();
    // The probe's own thread is not Lumbra's.
    sample.threads = ThreadCount() - 1;
    sample.privateBytes = lumbra::test::MeasureResources().pagefile;
    return sample;
}

// Answers requests until the process ends; the handles go with the process.
DWORD WINAPI Serve(void*) {
    const DWORD id = GetCurrentProcessId();
    const HANDLE asked = CreateEventW(nullptr, FALSE, FALSE, SoakObjectName(L"asked", id).c_str());
    const HANDLE answered = CreateEventW(nullptr, FALSE, FALSE, SoakObjectName(L"answered", id).c_str());
    const HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(SoakSample),
                                              SoakObjectName(L"sample", id).c_str());
    if (!asked || !answered || !mapping) return 1;
    auto* shared = static_cast<SoakSample*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(SoakSample)));
    if (!shared) return 1;
    while (WaitForSingleObject(asked, INFINITE) == WAIT_OBJECT_0) {
        *shared = Measure();
        SetEvent(answered);
    }
    return 0;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        const HANDLE thread = CreateThread(nullptr, 0, Serve, nullptr, 0, nullptr);
        if (!thread) return FALSE;
        CloseHandle(thread);
    }
    return TRUE;
}
