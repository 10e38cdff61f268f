/*
 * Tests SkinnedMessageBox by installing RecordCaught as the message-box dressing hook, so each
 * window the hook receives is logged with the thread it ran on. A helper from message_box_watcher
 * answers the box and reports what it saw: title, text, icon, extended style and owner. The tests
 * then check that this matches the arguments given and the hook's log. SetUp must install the hook
 * before any box appears, and TearDown puts the previous hook back. The last test checks
 * IsUndressedMessageBox against a plain dialog, a dialog marked as dressed, a button and null.
 */
#include "skin/message_box.h"

#include "message_box_watcher.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace lumbra {
namespace {

using test::AnswerNextMessageBox;
using test::SeenMessageBox;

// One hook call: the window handed to the hook and the id of the thread the hook ran on.
struct CaughtBox {
    HWND box;
    DWORD thread;
};
// Guards gCaught, because the hook can run on a worker thread rather than the test's own thread.
std::mutex gCaughtLock;
std::vector<CaughtBox> gCaught;

void RecordCaught(HWND box) {
    std::lock_guard lock(gCaughtLock);
    gCaught.push_back({box, GetCurrentThreadId()});
}

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before the hook goes in, so the size checks count only this test's boxes.
        gCaught.clear();
        previous_ = SetMessageBoxDressing(RecordCaught);
    }
    void TearDown() override { SetMessageBoxDressing(previous_); }

    // Shows a box on this thread while a helper answers it; returns what the helper saw.
    SeenMessageBox ShowAndAnswer(const std::wstring& text, UINT style, const std::wstring& title, int& result) {
        // The helper starts before the call because SkinnedMessageBox blocks this thread until the
        // box is answered.
        auto seen = std::async(std::launch::async, AnswerNextMessageBox, GetCurrentThreadId(), 10000);
        result = SkinnedMessageBox(nullptr, text, style, title);
        auto box = seen.get();
        EXPECT_TRUE(box.has_value());
        // A default result lets the calling test go on after the failed expectation instead of
        // crashing on an empty value.
        return box.value_or(SeenMessageBox{});
    }

    MessageBoxDressing previous_ = nullptr;
};

TEST_F(MessageBoxTest, EachCallCatchesItsBoxAndOkReturnsZero) {
    struct Case {
        UINT style;
        bool icon;
        bool topmost;
    };
    // Each style is paired with whether the seen box should have an icon and whether it should be
    // topmost.
    const Case cases[] = {{48, true, false}, {0x40000, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // Cleared for each case, so the size check of 1 covers only this case's box.
        gCaught.clear();
        int result = -1;
        const SeenMessageBox seen = ShowAndAnswer(L"第一行\r\n\r\n第二行", c.style, L"盒子提示：", result);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(seen.title, L"盒子提示：");
        EXPECT_EQ(seen.text, L"第一行\r\n\r\n第二行");
        EXPECT_EQ(seen.hasIcon, c.icon);
        EXPECT_EQ((seen.exStyle & WS_EX_TOPMOST) != 0, c.topmost);
        ASSERT_EQ(gCaught.size(), 1u);
        EXPECT_EQ(gCaught[0].box, seen.box);
        EXPECT_EQ(gCaught[0].thread, GetCurrentThreadId());
    }
}

TEST_F(MessageBoxTest, TwoCallsInARowAreEachCaught) {
    int first = -1, second = -1;
    const HWND box1 = ShowAndAnswer(L"一", 0, L"盒子提示：", first).box;
    const HWND box2 = ShowAndAnswer(L"二", 0, L"盒子提示：", second).box;
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    ASSERT_EQ(gCaught.size(), 2u);
    EXPECT_EQ(gCaught[0].box, box1);
    EXPECT_EQ(gCaught[1].box, box2);
}

TEST_F(MessageBoxTest, BoxOfAWorkerIsCaughtOnTheWorkersThread) {
    std::promise<DWORD> workerId;
    int result = -1;
    std::thread worker([&] {
        // The id is sent before the blocking call so the main thread knows whose box to answer.
        workerId.set_value(GetCurrentThreadId());
        result = SkinnedMessageBox(nullptr, L"抱歉", 48, L"盒子提示：");
    });
    const DWORD id = workerId.get_future().get();
    const auto seen = AnswerNextMessageBox(id);
    worker.join();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(result, 0);
    ASSERT_EQ(gCaught.size(), 1u);
    EXPECT_EQ(gCaught[0].box, seen->box);
    // The hook ran on the worker, the thread that showed the box, not on the thread that answered
    // it.
    EXPECT_EQ(gCaught[0].thread, id);
}

TEST_F(MessageBoxTest, OwnerOfTheBoxIsTheGivenWindow) {
    HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                 nullptr, nullptr);
    auto seen = std::async(std::launch::async, AnswerNextMessageBox, GetCurrentThreadId(), 10000);
    EXPECT_EQ(SkinnedMessageBox(owner, L"x", 0x40000, L"t"), 0);
    const auto box = seen.get();
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->owner, owner);
    DestroyWindow(owner);
}

INT_PTR CALLBACK IgnoreDialogMessage(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST(UndressedMessageBox, OnlyMessageBoxDialogsWithoutASkinAreDressed) {
    // An empty dialog template gives a window of the dialog class "#32770".
    struct {
        DLGTEMPLATE header{WS_POPUP, 0, 0, 0, 0, 100, 100};
        // Three zero words after the header mean no menu, the default dialog class and an empty
        // title.
        WORD menu = 0, windowClass = 0, title = 0;
    } emptyDialog;
    HWND dialog = CreateDialogIndirectParamW(nullptr, &emptyDialog.header, nullptr, IgnoreDialogMessage, 0);
    HWND dressed = CreateDialogIndirectParamW(nullptr, &emptyDialog.header, nullptr, IgnoreDialogMessage, 0);
    // With kPropOldWindowProc set, this second dialog counts as already dressed.
    SetEngineProperty(dressed, kPropOldWindowProc, reinterpret_cast<HANDLE>(1));
    HWND button = CreateWindowExW(0, L"BUTTON", L"b", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(dialog && dressed && button);

    EXPECT_TRUE(IsUndressedMessageBox(dialog));
    EXPECT_FALSE(IsUndressedMessageBox(dressed));
    EXPECT_FALSE(IsUndressedMessageBox(button));
    EXPECT_FALSE(IsUndressedMessageBox(nullptr));

    RemoveEngineProperty(dressed, kPropOldWindowProc);
    for (HWND window : {dialog, dressed, button}) DestroyWindow(window);
}

}  // namespace
}  // namespace lumbra
