// Help windows open and close on this thread while workers dress and close message boxes, and
// the theme repaints every skinned window now and then: each window keeps exactly its own
// controls, so no registration went to another window's record under a number that a removal on
// another thread had changed.
#include "app/help_window.h"
#include "controls/message_box/message_box_dressing.h"
#include "main_window_fixture.h"
#include "skin/frame_painter.h"
#include "skin/message_box.h"
#include "skin/skin_table.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

namespace lumbra::test {
namespace {

// This is how many help windows the test thread opens and closes while the two workers keep
// showing boxes.
constexpr int kHelpWindows = 250;

// Returns true when every element in each of the five lists is a descendant of the record's
// window; empty lists pass.
bool HoldsOnlyItsOwn(const SkinWindowRecord& record) {
    const auto inside = [&](const auto& elements) {
        for (const auto& element : elements) {
            if (!IsChild(record.window, element.window)) return false;
        }
        return true;
    };
    return inside(record.buttons) && inside(record.messageBoxData) && inside(record.containers) &&
           inside(record.lists) && inside(record.edits);
}

// Counts only direct children, comparing class names case-insensitively. Names longer than 15
// characters are cut and never match.
int ChildrenOfClass(HWND window, const std::wstring& className) {
    int count = 0;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        count += lstrcmpiW(name, className.c_str()) == 0 ? 1 : 0;
    }
    return count;
}

// As an EnumThreadWindows callback it stores the first visible dialog-class window and returns
// FALSE to end the enumeration.
BOOL CALLBACK TakeVisibleBox(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

struct BoxTally {
    std::atomic<int> dressed{0};
    std::atomic<int> wrong{0};
};

// The timer callback receives no user data, so each worker's callback finds its tally through this
// per-thread pointer. Here both workers point at the same tally.
thread_local BoxTally* tTally = nullptr;

// Runs on the box's own thread, from the box's loop: looks at the box once it shows, then closes it.
void CALLBACK CheckAndCloseBox(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), TakeVisibleBox, reinterpret_cast<LPARAM>(&box));
    // The box is not shown yet: the timer stays alive and the check is retried on its next tick.
    if (!box) return;
    // The timer is killed before the close is posted, so each box is counted only once.
    KillTimer(nullptr, timer);
    const SkinWindowRecord* record = RecordOf(box);
    // The box's record must hold one button entry per Button child and one message-box entry per
    // Static child.
    const bool own = record && HoldsOnlyItsOwn(*record) && record->buttons.Size() == ChildrenOfClass(box, L"Button") &&
                     record->messageBoxData.Size() == ChildrenOfClass(box, L"Static");
    ++(own ? tTally->dressed : tTally->wrong);
    // Posting IDOK ends SkinnedMessageBox's modal loop, so the worker goes round again.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

void ShowBoxesUntil(const std::atomic<bool>& stop, BoxTally& tally) {
    tTally = &tally;
    while (!stop) {
        // A thread timer with no window fires through the message box's own loop on this thread,
        // at the shortest interval allowed.
        const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, CheckAndCloseBox);
        SkinnedMessageBox(nullptr, L"盒子里的一句话", MB_OK | MB_TOPMOST, L"盒子提示：");
        // If the box ended without the callback ever seeing it, the timer is still alive; killing
        // it here stops timers from piling up.
        KillTimer(nullptr, timer);
    }
}

// Dispatches everything queued, so the help window's paints and any theme repaint run before it is
// destroyed.
void RunPendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

using RecordsAcrossThreads = MainWindowTest;

TEST_F(RecordsAcrossThreads, HelpWindowsAndWorkerBoxesKeepTheirOwnControls) {
    WaitForWorkersToEnd();
    if (HWND help = FindWindowW(kHelpWindowClass, nullptr)) DestroyWindow(help);
    // The previous dressing is kept and restored once the workers have joined.
    const MessageBoxDressing previous = SetMessageBoxDressing(DressMessageBox);
    // Every box and help window made later must be gone from the table by the end.
    const int recordsBefore = TheSkinTable().Size();
    std::atomic<bool> stop{false};
    BoxTally tally;
    std::thread first([&] { ShowBoxesUntil(stop, tally); });
    std::thread second([&] { ShowBoxesUntil(stop, tally); });

    int helpWrong = 0;
    int helpButtons = -1;
    for (int i = 0; i < kHelpWindows; ++i) {
        const HWND help = LoadHelpWindow();
        ASSERT_TRUE(help);
        const SkinWindowRecord* record = RecordOf(help);
        // The first help window's button count becomes the reference that every later one must
        // match.
        if (helpButtons < 0 && record) helpButtons = record->buttons.Size();
        if (!record || !HoldsOnlyItsOwn(*record) || record->buttons.Size() != helpButtons) ++helpWrong;
        // Every tenth window switches the theme, alternating colours: i = 0 gives 0x408060 because
        // i % 20 is 0, and i = 10 gives 0x806040.
        if (i % 10 == 0) SetSkinTheme(L"", {}, i % 20 ? 0x806040 : 0x408060);
        RunPendingMessages();
        DestroyWindow(help);
    }
    // Workers read the flag only at the top of their loop, so each finishes the box it is showing
    // before it joins.
    stop = true;
    first.join();
    second.join();
    SetMessageBoxDressing(previous);

    std::printf("%d help windows, %d boxes dressed with their own controls, %d not\n", kHelpWindows,
                tally.dressed.load(), tally.wrong.load());
    EXPECT_GT(helpButtons, 0);
    EXPECT_EQ(helpWrong, 0);
    EXPECT_EQ(tally.wrong, 0);
    EXPECT_GT(tally.dressed, 0);
    EXPECT_EQ(TheSkinTable().Size(), recordsBefore);
}

}  // namespace
}  // namespace lumbra::test
