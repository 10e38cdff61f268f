/*
 * Runs SkinnedMessageBox on a worker thread so the test's thread can find, wait on and close the
 * box it shows. The worker publishes its thread id before blocking, then stores the result and
 * sets returned_. Wait polls that thread's windows for a visible dialog, and the destructor posts
 * OK to a box that Wait found before joining.
 */
#include "tests/controls/message_box/message_box_fixture.h"

#include "skin/message_box.h"
#include "skin/skin_table.h"

#include <cwchar>
#include <utility>

namespace lumbra::test {
namespace {

// Stops the enumeration at the first visible window of the standard dialog class and writes its
// handle through found.
BOOL CALLBACK TakeVisibleBox(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wcscmp(name, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

}  // namespace

ShownBox::ShownBox(std::wstring text, UINT style, HWND owner) {
    worker_ = std::thread([this, text = std::move(text), style, owner] {
        thread_ = GetCurrentThreadId();
        result_ = SkinnedMessageBox(owner, text, style, L"盒子提示：");
        returned_ = true;
    });
}

ShownBox::~ShownBox() {
    if (!returned_ && box_ && IsWindow(box_)) PostMessageW(box_, WM_COMMAND, IDOK, 0);
    worker_.join();
}

HWND ShownBox::Wait(DWORD timeoutMs) {
    // The assignment inside the predicate keeps each poll's result, so box_ is null after a
    // timeout.
    WaitFor([&] { return Thread() != 0 && (box_ = FindVisibleBox(Thread())) != nullptr; }, timeoutMs);
    return box_;
}

HWND ShownBox::WaitPainted(DWORD timeoutMs) {
    if (!Wait(timeoutMs) || !WaitFor([&] { return AlphaOf(box_) > 0; }, timeoutMs)) return nullptr;
    // Returns once the box's thread is back in its message loop, past any paint it was in.
    SendMessageW(box_, WM_NULL, 0, 0);
    return box_;
}

bool ShownBox::Returned(DWORD timeoutMs) {
    return WaitFor([&] { return returned_.load(); }, timeoutMs);
}

SkinWindowRecord* ShownBox::Record() const { return TheSkinTable().RecordOf(box_); }

int AlphaOf(HWND box) {
    BYTE alpha = 0;
    DWORD flags = 0;
    // -1 covers both a failed call and a window without LWA_ALPHA, so callers can tell these apart
    // from an alpha of 0.
    if (!GetLayeredWindowAttributes(box, nullptr, &alpha, &flags) || !(flags & LWA_ALPHA)) return -1;
    return alpha;
}

HWND FindVisibleBox(DWORD thread) {
    HWND found = nullptr;
    EnumThreadWindows(thread, TakeVisibleBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace lumbra::test
