// Dressed message boxes, each shown on a thread of its own as the loaders show theirs.
#include "tests/controls/common/control_test_environment.h"
#include "controls/button/button_entry.h"
#include "controls/message_box/message_box_static.h"
#include "tests/controls/message_box/message_box_fixture.h"
#include "screenshot.h"
#include "skin/message_box.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <tlhelp32.h>

#include <future>
#include <vector>

namespace lumbra {
namespace {

using test::AlphaOf;
using test::ShownBox;
using test::WaitFor;

// The rect starts zeroed, so a failed GetWindowRect, for example on a destroyed window, gives an
// empty rect.
RECT WindowRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// Walks a system-wide thread snapshot and counts only this process's threads; if the snapshot
// fails, Thread32First fails too and the count is 0.
int ThreadCount() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
    }
    CloseHandle(snapshot);
    return count;
}

// 220 is where the fade-in stops, as FadesInToAlpha220 checks.
bool FadedIn(HWND box) { return AlphaOf(box) == 220; }

TEST(MessageBoxDressing, RegistersTheBoxItsStaticsAndItsButton) {
    // The same box undressed, for its platform width.
    const auto dressing = SetMessageBoxDressing(nullptr);
    LONG plainWidth = 0;
    const std::wstring text = L"x";  // no wider in the glow text's font than in the platform's
    {
        ShownBox plain(text);
        ASSERT_TRUE(plain.Wait());
        // The width is read while the plain box is open; leaving the scope presses OK and joins
        // its thread.
        plainWidth = WindowRectOf(plain.Handle()).right - WindowRectOf(plain.Handle()).left;
    }
    SetMessageBoxDressing(dressing);

    ShownBox shown(text);
    const HWND box = shown.Wait();
    ASSERT_TRUE(box);
    const SkinWindowRecord* record = shown.Record();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isMessageBox);
    // With a text no wider in either font, only the dressing adds width: a plain box 200 wide
    // becomes 206.
    EXPECT_EQ(WindowRectOf(box).right - WindowRectOf(box).left, plainWidth + 6);
    EXPECT_TRUE(GetWindowLongPtrW(box, GWL_STYLE) & WS_SYSMENU);
    EXPECT_TRUE(GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_LAYERED);
    RECT region{};
    // The dressed box gets a window region that is not a single rectangle.
    EXPECT_EQ(GetWindowRgnBox(box, &region), COMPLEXREGION);
    ASSERT_EQ(record->titleButtons.size(), 1u);
    EXPECT_EQ(record->titleButtons[0].kind, kCloseButton);
    // This matches the hit-test bands below, where y 25 is still caption and y 26 is client.
    EXPECT_EQ(record->titleHeight, 25);
    EXPECT_EQ(SendMessageW(record->tooltip.GetHandle(), TTM_GETTOOLCOUNT, 0, 0), 1);

    // The box's own skin number; every child must carry it as its owner number.
    const int number = NumberProperty(box, kPropSkinIndex);
    int statics = 0;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // The control id is printed through the colour formatter so that a failure names the
        // child.
        SCOPED_TRACE(test::Hex(static_cast<COLORREF>(GetDlgCtrlID(child))));
        EXPECT_EQ(NumberProperty(child, kPropOwnerIndex), number);
        EXPECT_TRUE(GetPropW(child, kPropOldWindowProc));
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        if (std::wstring(name) == L"Static") {
            ++statics;
            EXPECT_EQ(GetWindowLongPtrW(child, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&MessageBoxStaticProc));
            // A static's skin number indexes messageBoxData and a button's indexes buttons, and
            // each must lead back to the same child.
            EXPECT_EQ(record->messageBoxData.At(NumberProperty(child, kPropSkinIndex))->window, child);
        } else {
            EXPECT_TRUE(GetWindowLongPtrW(child, GWL_STYLE) & BS_OWNERDRAW);
            EXPECT_EQ(record->buttons.At(NumberProperty(child, kPropSkinIndex))->window, child);
        }
    }
    EXPECT_GT(statics, 0);
    // Equal counts mean every static found is registered and nothing else is in the list.
    EXPECT_EQ(record->messageBoxData.Size(), statics);
    EXPECT_EQ(record->buttons.Size(), 1);  // OK
}

// The glow text needs more room than the platform gave the text; the box grows around it.
TEST(MessageBoxDressing, ALongAnswerKeepsEveryLineAndItsButtonInside) {
    // A multi-line text with blank lines and trailing spaces, long enough that the glow font needs
    // more room than the platform laid out.
    ShownBox shown(L"如何向Lumbra官网添加自己的网站链接？\r\n\r\n必须要以下条件：\r\n\r\n1、您的官网要有百度收录\r\n\r\n"
                   L"2、每日IP访问大于1000\r\n\r\n3、添加本官网友情链接\r\n\r\n4、不能有色情、不良等内容！\r\n\r\n"
                   L"完成以上4点,免费向官方客服^Aven申请！\r\n     ");
    // WaitPainted is used so the texts have taken their room and the box has been resized before
    // its children are measured.
    const HWND box = shown.WaitPainted();
    ASSERT_TRUE(box);
    RECT client{};
    GetClientRect(box, &client);
    RECT text{}, button{};
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place{};
        GetWindowRect(child, &place);
        // This converts screen coordinates to the box's client coordinates, so they compare with
        // GetClientRect's origin at 0,0.
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
        SCOPED_TRACE(testing::Message() << place.left << "," << place.top << "," << place.right << "," << place.bottom
                                        << " in " << client.right << "x" << client.bottom);
        EXPECT_GE(place.left, 0);
        EXPECT_LE(place.right, client.right);
        EXPECT_LE(place.bottom, client.bottom);
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        if (std::wstring(name) == L"Button") button = place;
        // Only the long message passes the 20-character test and short labels such as the button's
        // caption do not; if nothing passes, text stays empty and the next check fails.
        if (GetWindowTextLengthW(child) > 20) text = place;
    }
    EXPECT_GT(text.bottom, text.top);
    // The button must lie wholly below the text, so a grown text has to push the button down.
    EXPECT_GE(button.top, text.bottom);
}

// The steps rise 22 at a time to 220 and stay there; a slow machine may hide some of them.
TEST(MessageBoxDressing, FadesInToAlpha220) {
    const ULONGLONG called = GetTickCount64();
    ShownBox shown;
    const HWND box = shown.Wait();
    ASSERT_TRUE(box);
    // Each distinct alpha is recorded in the order it appears. Polling every millisecond can miss
    // steps but cannot reorder them.
    std::vector<int> seen{AlphaOf(box)};
    const bool done = WaitFor([&] {
        if (const int alpha = AlphaOf(box); alpha != seen.back()) seen.push_back(alpha);
        return seen.back() == 220;
    }, 5000);
    const ULONGLONG fadedIn = GetTickCount64();
    ASSERT_TRUE(done) << testing::PrintToString(seen);
    std::printf("message box from call to alpha 220: %llu ms\n", fadedIn - called);
    // At least five distinct values must be seen among the multiples of 22 up to 220.
    EXPECT_GE(seen.size(), 5u) << testing::PrintToString(seen);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i] % 22, 0) << testing::PrintToString(seen);
        if (i > 0) {
            EXPECT_GT(seen[i], seen[i - 1]) << testing::PrintToString(seen);
        }
    }
    // The alpha is still 220 after 150 ms, so the fade neither overshoots nor starts again.
    Sleep(150);
    EXPECT_EQ(AlphaOf(box), 220);
}

// The blink runs on while the box's thread answers: the focus message returns in its first step.
TEST(MessageBoxDressing, FocusBlinkEndsWhereTheFadeHasGotWithoutBlockingTheBox) {
    ShownBox shown;
    const HWND box = shown.Wait();
    ASSERT_TRUE(box && WaitFor([&] { return FadedIn(box); }, 5000));
    // SendMessageW returns only once the box's thread has handled the focus message.
    SendMessageW(box, WM_SETFOCUS, 0, 0);
    // An alpha below 220 right after the send shows the handler answered during the blink's first
    // step, not after the whole blink.
    EXPECT_LT(AlphaOf(box), 220) << "the blink was over before the box answered";
    EXPECT_TRUE(WaitFor([&] { return FadedIn(box); }, 2000));
}

TEST(MessageBoxDressing, HitTestBands) {
    ShownBox shown;
    // Painted: its texts have taken their room, so the box has its final width.
    const HWND box = shown.WaitPainted();
    ASSERT_TRUE(box);
    const RECT r = WindowRectOf(box);
    const LONG w = r.right - r.left;
    struct Case {
        POINT at;  // from the window's top-left
        LRESULT hit;
    };
    // Traced from the cases, the close area spans x from w-35 to w-6 and y from 4 to 20. The
    // points w-36, w-5, y 3 and y 21 lie just outside it and count as caption. The caption band
    // runs from y 0 to 25, and the client area starts at 26.
    const Case cases[] = {
        {{w - 20, 10}, HTCLOSE},   {{w - 35, 4}, HTCLOSE},     {{w - 6, 20}, HTCLOSE},
        {{w - 36, 10}, HTCAPTION}, {{w - 5, 10}, HTCAPTION},   {{w - 20, 3}, HTCAPTION},
        {{w - 20, 21}, HTCAPTION}, {{10, 25}, HTCAPTION},      {{10, 0}, HTCAPTION},
        {{10, 26}, HTCLIENT},      {{w - 20, 40}, HTCLIENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        // WM_NCHITTEST takes screen coordinates, so each offset is added to the window's top-left.
        EXPECT_EQ(SendMessageW(box, WM_NCHITTEST, 0, MAKELPARAM(r.left + c.at.x, r.top + c.at.y)), c.hit);
    }
}

// Samples the glyph from the record's back buffer rather than the screen. It takes every third
// column from 34 to 7 pixels left of the right edge and every second row from 3 to 17, which is 10
// by 8, or 80, pixels.
std::vector<COLORREF> ClosePixels(const SkinWindowRecord& record) {
    std::vector<COLORREF> pixels;
    const int right = record.back.Width();
    for (int y = 3; y < 18; y += 2) {
        for (int x = right - 34; x < right - 6; x += 3) pixels.push_back(GetPixel(record.back.Dc(), x, y));
    }
    return pixels;
}

// The real mouse goes over the glyph, onto the caption, back and off the box.
TEST(MessageBoxDressing, CloseGlyphTurnsHotAndBack) {
    ShownBox shown;
    const HWND box = shown.WaitPainted();
    ASSERT_TRUE(box);
    const SkinWindowRecord& record = *shown.Record();
    const RECT r = WindowRectOf(box);
    const std::vector<COLORREF> normal = ClosePixels(record);
    // The pixels once the box has handled what the move brought.
    auto pixelsAfterMove = [&](POINT to) {
        // The sleep lets the real move produce its messages; the WM_NULL send returns only after
        // the box's thread has got past them, so the buffer shows their effect.
        SetCursorPos(to.x, to.y);
        Sleep(100);
        SendMessageW(box, WM_NULL, 0, 0);
        return ClosePixels(record);
    };
    const POINT overClose{r.right - 20, r.top + 10}, overCaption{r.left + 40, r.top + 10};
    const POINT offTheBox{GetSystemMetrics(SM_CXSCREEN) - 5, GetSystemMetrics(SM_CYSCREEN) - 5};

    const std::vector<COLORREF> hot = pixelsAfterMove(overClose);
    EXPECT_NE(hot, normal);
    // A full repaint keeps the look it had.
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // After the full repaint the glyph still looks hot, so painting follows the hover state
    // instead of resetting it.
    EXPECT_EQ(pixelsAfterMove(overClose), hot);
    EXPECT_EQ(pixelsAfterMove(overCaption), normal);
    EXPECT_EQ(pixelsAfterMove(overClose), hot);
    // The platform tells of the leaving only at its next hover check.
    pixelsAfterMove(offTheBox);
    EXPECT_TRUE(WaitFor([&] { return pixelsAfterMove(offTheBox) == normal; }, 3000));
}

TEST(MessageBoxDressing, TheCloseButtonShowsItsTip) {
    ShownBox shown;
    const HWND box = shown.WaitPainted();
    ASSERT_TRUE(box);
    const HWND tooltip = shown.Record()->tooltip.GetHandle();
    const RECT r = WindowRectOf(box);
    // The cursor moves over the close button in three one-pixel steps from 22 to 20 pixels left of
    // the right edge, giving the tooltip several moves over its tool instead of one jump.
    for (int step = 0; step < 3; ++step) {
        SetCursorPos(r.right - 22 + step, r.top + 10);
        Sleep(30);
    }
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(tooltip) != FALSE; }, 3000));
    // The cursor is parked in the screen's corner so later tests start with the mouse away from
    // their boxes.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 5, GetSystemMetrics(SM_CYSCREEN) - 5);
}

TEST(MessageBoxDressing, TheCloseButtonClosesOnRelease) {
    ShownBox shown;
    const HWND box = shown.Wait();
    ASSERT_TRUE(box);
    const RECT r = WindowRectOf(box);
    const LPARAM overClose = MAKELPARAM(r.right - 20, r.top + 10);
    // A press over the close button is handled and returns 0, but on its own it must not close the
    // box.
    EXPECT_EQ(SendMessageW(box, WM_NCLBUTTONDOWN, HTCLOSE, overClose), 0);
    // 200 ms without a return shows the press alone did not end the call.
    EXPECT_FALSE(shown.Returned(200));
    SendMessageW(box, WM_NCLBUTTONUP, HTCLOSE, overClose);
    ASSERT_TRUE(shown.Returned(5000));
    EXPECT_FALSE(IsWindow(box));
    // Find returning 0 means the box's record left the skin table when the box closed.
    EXPECT_EQ(TheSkinTable().Find(box), 0);
}

// The event is injected through SendInput at the current cursor position, so the platform's own
// press, drag and release handling runs.
void MouseButton(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

// Presses at a point of the box, moves by (40, 30) in steps and releases.
void DragBy40And30(HWND box, POINT from) {
    // The rect is read once before the press, so every step is counted from where the box started.
    const RECT r = WindowRectOf(box);
    SetCursorPos(r.left + from.x, r.top + from.y);
    Sleep(50);
    MouseButton(MOUSEEVENTF_LEFTDOWN);
    for (int step = 1; step <= 10; ++step) {
        Sleep(20);
        // Ten steps of (4, 3) add up to (40, 30).
        SetCursorPos(r.left + from.x + 4 * step, r.top + from.y + 3 * step);
    }
    Sleep(50);
    MouseButton(MOUSEEVENTF_LEFTUP);
    Sleep(100);
}

TEST(MessageBoxDressing, DraggingByTheCaptionBandMovesTheBox) {
    ShownBox shown;
    const HWND box = shown.Wait();
    ASSERT_TRUE(box);
    SetForegroundWindow(box);
    struct Case {
        POINT from;
        LONG moved;
    };
    // A press at y 12 is in the caption band and moves the box by (40, 30); a press at y 40 is in
    // the client area and moves it by 0. The vertical check uses moved * 3 / 4, so 40 gives 30.
    for (const Case& c : {Case{{60, 12}, 40}, Case{{8, 40}, 0}}) {
        SCOPED_TRACE(c.from.y);
        const RECT before = WindowRectOf(box);
        DragBy40And30(box, c.from);
        const RECT after = WindowRectOf(box);
        EXPECT_EQ(after.left - before.left, c.moved);
        EXPECT_EQ(after.top - before.top, c.moved * 3 / 4);
    }
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 5, GetSystemMetrics(SM_CYSCREEN) - 5);
}

TEST(MessageBoxDressing, ABoxClosedWhileFadingInLeavesNoThread) {
    // The count is taken before the box, so the later comparison covers the box's thread and any
    // thread its fade started.
    const int before = ThreadCount();
    {
        ShownBox shown;
        const HWND box = shown.Wait();
        ASSERT_TRUE(box);
        // An alpha still below 220 makes sure OK arrives while the fade is running.
        ASSERT_LT(AlphaOf(box), 220);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(shown.Returned(5000));
    }
    // The box's thread and its fade are both gone.
    EXPECT_TRUE(WaitFor([&] { return ThreadCount() == before; }, 2000)) << ThreadCount() << " vs " << before;
}

// A failure box on a worker while a help answer is open on the window's own thread.
TEST(MessageBoxDressing, TwoBoxesAtOnceBothFadeInAndBothClose) {
    test::SkinnedTestWindow owner(test::ControlWindow());
    // The count is taken after the owner window is registered, so only the two boxes are measured
    // against it.
    const int recordsBefore = TheSkinTable().Size();
    ShownBox failure(L"抱歉,获取软件信息失败,确定后自动关闭盒子！", MB_ICONEXCLAMATION);
    ASSERT_TRUE(failure.Wait());
    const DWORD self = GetCurrentThreadId();
    // This runs on a third thread because this thread is about to block in SkinnedMessageBox. It
    // posts OK to both boxes whatever its checks found, so every wait ends even after a failure.
    auto checked = std::async(std::launch::async, [&] {
        HWND answer = nullptr;
        const bool shown = WaitFor([&] { return (answer = test::FindVisibleBox(self)) != nullptr; }, 10000);
        const bool bothFaded = shown && WaitFor([&] { return FadedIn(answer) && FadedIn(failure.Handle()); }, 5000);
        // Both boxes must be in the skin table at once: two records beyond the count taken before
        // the failure box.
        const bool bothDressed = TheSkinTable().Size() == recordsBefore + 2;
        PostMessageW(failure.Handle(), WM_COMMAND, IDOK, 0);
        if (answer) PostMessageW(answer, WM_COMMAND, IDOK, 0);
        return shown && bothFaded && bothDressed;
    });
    // This thread runs its own modal loop until the helper posts OK; the call's result, like the
    // worker's, is expected to be 0.
    EXPECT_EQ(SkinnedMessageBox(owner.Handle(), L"最新活动类,是在1天内更新的,请你放心！", MB_TOPMOST, L"盒子提示："), 0);
    EXPECT_TRUE(checked.get());
    EXPECT_TRUE(failure.Returned(5000));
    EXPECT_EQ(failure.Result(), 0);
    // Both records are removed once both boxes have closed.
    EXPECT_EQ(TheSkinTable().Size(), recordsBefore);
}

// Boxes come and go on a worker while this thread paints a skinned window and its buttons.
TEST(MessageBoxDressing, BoxesOnAWorkerRegisterWhileTheWindowPaints) {
    test::SkinnedTestWindow window(test::ControlWindow(
        {{L"BUTTON", BS_PUSHBUTTON, {20, 40, 120, 70}, L"一"}, {L"BUTTON", BS_PUSHBUTTON, {20, 80, 120, 110}, L"二"}}));
    const int recordsBefore = TheSkinTable().Size();
    std::atomic<bool> finished{false};
    // Eight boxes are shown and closed one after another, each on its own ShownBox thread, while
    // the paints below use the same skin table.
    std::thread worker([&] {
        for (int i = 0; i < 8; ++i) {
            ShownBox shown;
            if (shown.Wait()) PostMessageW(shown.Handle(), WM_COMMAND, IDOK, 0);
            shown.Returned(5000);
        }
        finished = true;
    });
    int paints = 0;
    while (!finished) {
        RedrawWindow(window.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        // The window's record must stay at the same address while box records are added and
        // removed around it.
        EXPECT_EQ(TheSkinTable().RecordOf(window.Handle()), &window.Record());
        ++paints;
    }
    worker.join();
    // More than eight paints shows this thread kept painting while the boxes came and went.
    EXPECT_GT(paints, 8);
    EXPECT_EQ(TheSkinTable().Size(), recordsBefore);
    EXPECT_EQ(&window.Record(), TheSkinTable().RecordOf(window.Handle()));
}

TEST(MessageBoxDressing, Screenshot) {
    ShownBox shown(L"抱歉,获取软件信息失败,确定后自动关闭盒子！", MB_ICONEXCLAMATION);
    const HWND box = shown.Wait();
    ASSERT_TRUE(box && WaitFor([&] { return FadedIn(box); }, 5000));
    // The extra 100 ms after the fade lets the last paint finish before the capture, and an empty
    // saved path counts as a failure.
    Sleep(100);
    EXPECT_FALSE(test::SaveScreenshot(test::SettledCapture(box), L"message_box").empty());
}

}  // namespace
}  // namespace lumbra
