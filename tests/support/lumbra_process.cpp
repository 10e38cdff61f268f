/*
 * Starts the program under test as a child process and, on destruction, ends it if it is still
 * running. Free helpers find that process's top-level windows and read window and control text
 * from the test process. The text and count queries use SendMessageTimeoutW with a two-second
 * limit and SMTO_ABORTIFHUNG, so a hung target yields empty text or 0 instead of blocking the
 * test. List view cells and headers go through RemoteText, which places the item structure in the
 * target's memory.
 */
#include "lumbra_process.h"

#include "remote_memory.h"

#include <commctrl.h>

namespace lumbra::test {
namespace {

// lParam carries the vector to fill; returning TRUE keeps the enumeration going to the end.
BOOL CALLBACK CollectWindow(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

DWORD ProcessOf(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return id;
}

}  // namespace

// Quoting the path keeps a path with spaces whole as the first argument. CreateProcessW may write
// into the command line, so it receives the string's writable buffer. On failure process_ stays
// null, so Started() is false.
LumbraProcess::LumbraProcess(const std::wstring& exePath) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    std::wstring commandLine = L"\"" + exePath + L"\"";
    if (!CreateProcessW(exePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info)) {
        return;
    }
    // Only the process handle is needed, for waiting and terminating, so the thread handle is
    // closed at once.
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    id_ = info.dwProcessId;
}

LumbraProcess::~LumbraProcess() {
    if (!process_) return;
    // A zero timeout only tests whether the program still runs; if it does, it is ended with exit
    // code 1 and given up to five seconds to go.
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
}

std::optional<DWORD> LumbraProcess::WaitForExit(DWORD timeoutMs) const {
    DWORD code = 0;
    // Also gives nothing when the process never started or its exit code cannot be read.
    if (!process_ || WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0 || !GetExitCodeProcess(process_, &code)) {
        return std::nullopt;
    }
    return code;
}

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> Descendants(HWND window) {
    std::vector<HWND> windows;
    EnumChildWindows(window, CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::vector<HWND> FindProcessWindows(DWORD id, const std::wstring& className, const std::wstring& title) {
    std::vector<HWND> found;
    for (HWND window : TopLevelWindows()) {
        // The && order means the cross-process title query runs only for visible windows of the
        // right process and class.
        if (ProcessOf(window) == id && ClassOf(window) == className && IsWindowVisible(window) && (title.empty() || SentWindowText(window) == title)) {
            found.push_back(window);
        }
    }
    return found;
}

HWND FindProcessWindow(DWORD id, const std::wstring& className, const std::wstring& title) {
    const auto found = FindProcessWindows(id, className, title);
    return found.empty() ? nullptr : found.front();
}

BYTE WindowAlpha(HWND window) {
    // 255 is also the answer for a layered window whose attributes carry no LWA_ALPHA, such as one
    // that uses only a color key.
    BYTE alpha = 255;
    DWORD flags = 0;
    if ((GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED) &&
        GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) && (flags & LWA_ALPHA)) {
        return alpha;
    }
    return 255;
}

std::vector<HWND> DescendantsOfClass(HWND window, const std::wstring& className) {
    std::vector<HWND> found;
    for (HWND child : Descendants(window)) {
        if (ClassOf(child) == className) found.push_back(child);
    }
    return found;
}

std::wstring SentWindowText(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return {};
    // One more character for the terminator: a length of 5 gives a 6-character buffer, WM_GETTEXT
    // copies 5, and the resize drops the terminator.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             2000, &copied)) {
        return {};
    }
    text.resize(copied);
    return text;
}

int ListRowCount(HWND list) {
    DWORD_PTR count = 0;
    // A timeout also gives 0, which looks the same as an empty list.
    if (!SendMessageTimeoutW(list, LVM_GETITEMCOUNT, 0, 0, SMTO_ABORTIFHUNG, 2000, &count)) return 0;
    return static_cast<int>(count);
}

std::wstring RemoteCellText(HWND list, int row, int column) {
    // The row travels in wParam and the column in iSubItem; cchTextMax matches the remote buffer
    // RemoteText places beside the item.
    LVITEMW item{};
    item.iSubItem = column;
    item.cchTextMax = kRemoteTextCapacity;
    return RemoteText(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), item, &LVITEMW::pszText);
}

std::wstring RemoteHeaderText(HWND list, int column) {
    // The header control is a separate window, found through the list view; HDI_TEXT asks for the
    // text only.
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    HDITEMW item{};
    item.mask = HDI_TEXT;
    item.cchTextMax = kRemoteTextCapacity;
    return RemoteText(header, HDM_GETITEMW, static_cast<WPARAM>(column), item, &HDITEMW::pszText);
}

}  // namespace lumbra::test
