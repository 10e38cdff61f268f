/*
 * Builds the window the loaders write to: a visible top-level window holding a version label, six
 * hidden announcement buttons and two three-column report lists, whose handles go into the
 * MainWindowControls returned by Controls. Its window procedure counts the rows-loaded and
 * end-process messages the loaders post, reaching the object through the pointer stored at
 * creation. The free helpers fill the lists synchronously, pump this thread's messages with a
 * timeout, and read window and list texts back for the tests.
 */
#include "main_window_double.h"

#include "app/activity_lists_fill.h"

#include <commctrl.h>

namespace lumbra::test {
namespace {

// Registered once per process; later constructions reuse the class.
constexpr wchar_t kClassName[] = L"LumbraMainWindowDouble";

// Only column widths are set. The third column's width is 0, so the address is stored but not
// shown.
HWND CreateList(HWND parent, int y) {
    HWND list = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS,
                                0, y, 500, 150, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    const int widths[] = {350, 125, 0};
    for (int i = 0; i < 3; ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_WIDTH;
        column.cx = widths[i];
        SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
    return list;
}

}  // namespace

MainWindowDouble::MainWindowDouble() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);  // fails harmlessly when a previous test registered it

    // this is passed as the creation parameter so Procedure can store it at WM_NCCREATE.
    HWND window = CreateWindowExW(0, kClassName, L"loaders", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 620, 560,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), this);
    controls_.window = window;
    controls_.versionLabel = CreateWindowExW(0, L"STATIC", L"当前版本:正在获取  -  最新版本:正在获取  -",
                                             WS_CHILD | WS_VISIBLE, 0, 0, 300, 16, window, nullptr, nullptr, nullptr);
    // The buttons are created without WS_VISIBLE; StartAnnouncementReveal shows them.
    for (int i = 0; i < 6; ++i) {
        controls_.announcementButtons[static_cast<size_t>(i)] =
            CreateWindowExW(0, L"BUTTON", L"公告：正在获取,请销等...", WS_CHILD | BS_PUSHBUTTON, 0, 20 + 28 * i,
                            310, 26, window, nullptr, nullptr, nullptr);
    }
    controls_.hotList = CreateList(window, 200);
    controls_.latestList = CreateList(window, 360);
}

MainWindowDouble::~MainWindowDouble() {
    DestroyWindow(controls_.window);
}

LRESULT CALLBACK MainWindowDouble::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for messages that arrive before WM_NCCREATE stores the pointer; only the two counting
    // cases dereference it.
    auto* self = reinterpret_cast<MainWindowDouble*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        // Falls through to DefWindowProcW, whose nonzero result lets creation continue.
        break;
    case kActivityRowsLoaded:
        ++self->rowsLoadedCount_;
        return 0;
    case kEndProcess:
        ++self->endProcessCount_;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void FillActivityLists(const MainWindowControls& controls) {
    ActivityListsFill fill;
    // Loops until Continue returns true, with no messages processed between slices.
    while (!fill.Continue(controls)) {
    }
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!done()) {
        // On timeout done() is checked one last time, so a condition met during the final wait
        // still counts.
        if (GetTickCount() - start > timeoutMs) return done();
        // Sleeps up to 20 ms or until input arrives, then drains every queued message.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return true;
}

void PumpFor(DWORD milliseconds) {
    // The condition never holds, so this just processes messages for the given time.
    PumpUntil([] { return false; }, milliseconds);
}

std::wstring WindowText(HWND window) {
    // One extra character holds the terminator GetWindowTextW writes, and the string is then cut
    // to the characters copied.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ListCell(HWND list, int row, int column) {
    // The buffer holds 65,536 characters; longer cell text comes back truncated.
    std::wstring buffer(1 << 16, L'\0');
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = buffer.data();
    item.cchTextMax = static_cast<int>(buffer.size());
    // LVM_GETITEMTEXTW returns the number of characters copied, not counting the terminator.
    buffer.resize(static_cast<size_t>(SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                                                   reinterpret_cast<LPARAM>(&item))));
    return buffer;
}

}  // namespace lumbra::test
