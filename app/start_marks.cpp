/*
 * Appends start-up moments to the file named by LUMBRA_START_MARKS. The file is opened once, on
 * the first mark, by a function-local static MarksFile that keeps the handle until the process
 * ends. When the variable is unset or too long, the handle stays invalid and each Write returns at
 * once.
 */
#include "app/start_marks.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace lumbra {
namespace {

class MarksFile {
public:
    MarksFile() {
        wchar_t path[MAX_PATH] = {};
        const DWORD length = GetEnvironmentVariableW(L"LUMBRA_START_MARKS", path, MAX_PATH);
        // Zero means the variable is unset; MAX_PATH or more is the size the buffer would need, so
        // the path would not be whole.
        if (length == 0 || length >= MAX_PATH) return;
        // Appending keeps the lines of several threads whole.
        file_ = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    ~MarksFile() {
        if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
    }
    MarksFile(const MarksFile&) = delete;
    MarksFile& operator=(const MarksFile&) = delete;

    void Write(const char* moment) const {
        if (file_ == INVALID_HANDLE_VALUE) return;
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        char line[128];
        const int length = std::snprintf(line, sizeof line, "%lld %s\n", now.QuadPart, moment);
        if (length <= 0) return;
        DWORD written = 0;
        // The length comes from strlen, not from snprintf's result: on a cut-off line snprintf
        // reports the untruncated size, which would run past the buffer.
        WriteFile(file_, line, static_cast<DWORD>(std::strlen(line)), &written, nullptr);
    }

private:
    HANDLE file_ = INVALID_HANDLE_VALUE;
};

}  // namespace

void MarkStartMoment(const char* moment) {
    static const MarksFile file;
    file.Write(moment);
}

}  // namespace lumbra
