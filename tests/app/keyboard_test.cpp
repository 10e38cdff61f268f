// The platform's keys in both windows: Tab and Shift+Tab, Enter and Space on a button, Enter on
// an activity row, Esc, Alt+F4 and Alt+Space.
#include "app/help_window.h"
#include "app/main_window_layout.h"
#include "main_window_fixture.h"
#include "message_box_watcher.h"
#include "message_counter.h"
#include "screenshot.h"
#include "skin/message_box.h"

#include <commctrl.h>

#include <future>
#include <string>
#include <vector>

namespace lumbra::test {
namespace {

namespace mw = main_window;
namespace hw = help_window;

void ProcessQueue() { PumpUntil([] { return true; }); }

// A key pressed and released on the focused window, through the program's message loop.
void PressKey(WPARAM key) {
    // The focus is read once, so the key-up goes to the same control as the key-down even when the
    // key-down moves the focus, as Tab does.
    HWND focus = GetFocus();
    // Posted rather than sent, so both messages wait in the queue in order and reach the control
    // only when the queue is handled below.
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
    // The queue is handled only after both keys are posted, so a handler sees the whole press and
    // release before the caller checks the focus or the opened addresses.
    ProcessQueue();
}

// Alt held with key, the system keys, posted to the focused window.
void PostAltKey(WPARAM key) {
    HWND focus = GetFocus();
    // The flag bit that the system key messages carry while Alt is held.
    constexpr LPARAM kAltDown = 1 << 29;
    PostMessageW(focus, WM_SYSKEYDOWN, key, kAltDown | 1);
    // Nothing is pumped here, unlike PressKey: the caller decides what handles the keys, such as
    // the queue pump with a timer that ends the window menu, or the program's own message loop.
    PostMessageW(focus, WM_SYSKEYUP, key, static_cast<LPARAM>(0xC0000001) | kAltDown);
}

// Holds Shift in this thread's key state while it lives.
class HeldShift {
public:
    // Both reads take the same state: saved_ keeps it untouched for the destructor, and only the
    // second copy gets Shift.
    HeldShift() {
        GetKeyboardState(saved_);
        BYTE held[256];
        GetKeyboardState(held);
        // The high bit marks a key as down; both the generic and the left Shift are set, so a
        // check of either one sees Shift held.
        held[VK_SHIFT] = held[VK_LSHIFT] = 0x80;
        SetKeyboardState(held);
    }
    // Restoring in the destructor releases Shift even when an ASSERT leaves the test early.
    ~HeldShift() { SetKeyboardState(saved_); }
    HeldShift(const HeldShift&) = delete;
    HeldShift& operator=(const HeldShift&) = delete;

private:
    BYTE saved_[256]{};
};

// Where the focus goes at each of count presses of Tab.
std::vector<HWND> FocusAlongTab(int count) {
    std::vector<HWND> visited;
    for (int i = 0; i < count; ++i) {
        PressKey(VK_TAB);
        // The focus is recorded after each press, so the result has exactly count entries in the
        // order they were reached.
        visited.push_back(GetFocus());
    }
    return visited;
}

using KeyboardTest = MainWindowTest;

TEST_F(KeyboardTest, TabAndShiftTabCycleThroughTheControlsThatTakeTheFocus) {
    // The case list expects all six announcement buttons in the Tab order, which needs them loaded
    // and shown first.
    WaitForWorkersToEnd();  // the announcements are shown
    if (HWND help = HelpWindowShown()) DestroyWindow(help);
    const HWND help = LoadHelpWindow();
    struct Case {
        HWND window;
        int page;  // of the main window; -1 for the help window
        std::vector<HWND> order;
    };
    auto main = [&](std::initializer_list<int> ids) {
        std::vector<HWND> order;
        for (int id : ids) order.push_back(Control(id));
        return order;
    };
    auto inHelp = [&](std::initializer_list<int> ids) {
        std::vector<HWND> order;
        for (int id : ids) order.push_back(DescendantWithId(help, id));
        return order;
    };
    const Case cases[] = {
        {window_.Window(), 0,
         main({mw::按钮_公告信息_1, mw::按钮_公告信息_2, mw::按钮_公告信息_3,
               mw::按钮_公告信息_4, mw::按钮_公告信息_5, mw::按钮_公告信息_6, mw::按钮_官方客服_Avi,
               mw::按钮_官方客服_Lirae, mw::按钮_官方客服_Bosk, mw::按钮_官方客服_Kunder,
               mw::按钮_官方客服_Jexa})},
        {window_.Window(), 2, main({mw::超级列表框_最新活动})},
        {help, -1,
         inHelp({hw::按钮_认识盒子, hw::按钮_为什么部分杀毒软件会报毒, hw::按钮_最新活动几天以内更新的,
                 hw::按钮_如何申请友情链接, hw::按钮_关闭窗口})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // Only main-window cases select a page, since each page's order holds only that page's
        // controls.
        if (c.page >= 0) window_.SelectPage(c.page);
        SetForegroundWindow(c.window);
        // Tabbing starts from the first control of the order, so the expected list is the order
        // turned by one: for {A, B, C}, three Tabs reach B, C and then A again, which proves the
        // cycle wraps.
        SetFocus(c.order.front());
        ASSERT_EQ(GetFocus(), c.order.front());
        std::vector<HWND> forward(c.order.begin() + 1, c.order.end());
        forward.push_back(c.order.front());
        // For the one-control page the list view is the whole cycle, so a single Tab must leave
        // the focus where it was.
        EXPECT_EQ(FocusAlongTab(static_cast<int>(c.order.size())), forward);

        // From A in {A, B, C}, Shift+Tab reaches C, B and then A, which is the order reversed.
        std::vector<HWND> backward(c.order.rbegin(), c.order.rend());
        // Declared inside the loop body, so Shift is released before the next case tabs forward.
        const HeldShift shift;
        EXPECT_EQ(FocusAlongTab(static_cast<int>(c.order.size())), backward);
    }
}

TEST_F(KeyboardTest, AFocusedButtonShowsItsFocusLook) {
    WaitForWorkersToEnd();
    if (HWND help = HelpWindowShown()) DestroyWindow(help);
    HWND avi = Control(mw::按钮_官方客服_Avi);
    SetForegroundWindow(window_.Window());
    // The control just before Avi in the Tab order, so that one Tab moves the focus onto Avi.
    SetFocus(Control(mw::按钮_公告信息_6));
    ASSERT_EQ(GetFocus(), Control(mw::按钮_公告信息_6));
    ProcessQueue();
    // The look without the focus is captured before the Tab, so the two captures differ only in
    // the focus.
    const ScreenCapture plain = SettledCapture(avi);
    PressKey(VK_TAB);
    ProcessQueue();
    ASSERT_EQ(GetFocus(), avi);
    const ScreenCapture focused = SettledCapture(avi);
    SaveScreenshot(window_.Window(), L"main_window_focus_on_a_chat_button");
    ASSERT_FALSE(plain.Empty());
    ASSERT_EQ(plain.pixels.size(), focused.pixels.size());
    size_t changed = 0;
    // Counts the pixels that differ between the two captures.
    for (size_t i = 0; i < plain.pixels.size(); ++i) changed += plain.pixels[i] != focused.pixels[i];
    // A ring round the button, not a pixel or two.
    EXPECT_GT(changed, plain.pixels.size() / 10);
}

TEST_F(KeyboardTest, EnterAndSpacePressTheFocusedButton) {
    for (WPARAM key : {WPARAM{VK_RETURN}, WPARAM{VK_SPACE}}) {
        SCOPED_TRACE(key);
        // Cleared for each key, so each key's opening is checked on its own.
        OpenedAddresses().clear();
        SetForegroundWindow(window_.Window());
        SetFocus(Control(mw::按钮_官方客服_Bosk));
        PressKey(key);
        // Exactly one address must be opened; opening none or opening twice fails.
        EXPECT_EQ(OpenedAddresses(), std::vector<std::wstring>{L"zelmar://message/?uin=5203817&Site=kiwo&Menu=yes"});
    }
}

TEST_F(KeyboardTest, EnterOnAnActivityRowOpensItAsADoubleClickDoes) {
    HWND latest = Control(mw::超级列表框_最新活动);
    // The rows come from the loader, so the test waits until both rows are in.
    ASSERT_TRUE(PumpUntil([&] { return SendMessageW(latest, LVM_GETITEMCOUNT, 0, 0) == 2; }));
    window_.SelectPage(2);
    SetForegroundWindow(window_.Window());
    SetFocus(latest);
    LVITEMW state{};
    state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
    // Row index 1, the second row, is made both selected and focused, so Enter acts on it.
    SendMessageW(latest, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
    // Cleared after the loading, so only what Enter opens is counted.
    OpenedAddresses().clear();
    PressKey(VK_RETURN);
    EXPECT_EQ(OpenedAddresses(), std::vector<std::wstring>{L"http://host/z2.html"});
}

TEST_F(KeyboardTest, EscEnterAndSpaceOnItsCloseButtonCloseTheHelpWindowOnly) {
    struct Case {
        WPARAM key;
        int focused;
    };
    // Esc is tried with a button other than the close button focused, while Enter and Space must
    // have the close button focused.
    const Case cases[] = {
        {VK_ESCAPE, hw::按钮_认识盒子},
        {VK_RETURN, hw::按钮_关闭窗口},
        {VK_SPACE, hw::按钮_关闭窗口},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A fresh help window for each case, because the case before closed the last one.
        HWND help = LoadHelpWindow();
        ASSERT_TRUE(help);
        SetForegroundWindow(help);
        SetFocus(DescendantWithId(help, c.focused));
        PressKey(c.key);
        EXPECT_TRUE(PumpUntil([&] { return !IsWindow(help); }, 2000));
        // Closing the help window must not close the main window.
        EXPECT_TRUE(IsWindowVisible(window_.Window()));
    }
    // Esc leaves the main window open.
    SetForegroundWindow(window_.Window());
    SetFocus(Control(mw::按钮_官方客服_Avi));
    // Esc on the main window must leave it open.
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(IsWindowVisible(window_.Window()));
}

// Presses Esc in the next visible box of thread, once it has the focus.
bool EscapeNextBox(DWORD thread) {
    // Polls every 20 ms, up to 500 times, and returns false if no box takes the focus in that
    // time.
    for (int i = 0; i < 500; ++i) {
        Sleep(20);
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        // GetGUIThreadInfo reads the focus of the given thread, so this works while that thread
        // sits in the box's modal loop.
        if (!GetGUIThreadInfo(thread, &info) || !info.hwndFocus) continue;
        wchar_t name[16] = {};
        GetClassNameW(GetAncestor(info.hwndFocus, GA_ROOT), name, 16);
        // Only a focus whose root window has the dialog class counts, so the focus in other
        // windows of the thread is passed over.
        if (std::wstring(name) != L"#32770") continue;
        PostMessageW(info.hwndFocus, WM_KEYDOWN, VK_ESCAPE, 1);
        return true;
    }
    return false;
}

TEST_F(KeyboardTest, EscClosesAMessageBoxAsItsOkDoes) {
    HWND help = HelpWindowShown();
    ASSERT_TRUE(help);
    // The box blocks this thread in its own loop, so the Esc has to come from a second thread;
    // that thread is given the test thread's id.
    auto escaped = std::async(std::launch::async, EscapeNextBox, GetCurrentThreadId());
    constexpr UINT kAnswerStyle = 0x40000;
    // Esc must end the box with 0.
    EXPECT_EQ(SkinnedMessageBox(help, L"最新活动类,是在1天内更新的,请你放心！", kAnswerStyle, L"盒子提示："), 0);
    // get waits for the helper thread and checks that it found the box.
    EXPECT_TRUE(escaped.get());
}

// Ends the menu that a key opened, from inside its loop.
void CALLBACK EndTheMenu(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }

TEST_F(KeyboardTest, AltSpaceOpensTheWindowMenuOfEitherWindow) {
    for (bool inHelp : {false, true}) {
        SCOPED_TRACE(inHelp);
        HWND window = inHelp ? LoadHelpWindow() : window_.Window();
        ASSERT_TRUE(window);
        SetForegroundWindow(window);
        SetFocus(inHelp ? DescendantWithId(window, hw::按钮_关闭窗口) : Control(mw::按钮_官方客服_Avi));
        // Counts the menu popups the window is asked to prepare: exactly one must come from
        // Alt+Space.
        const MessageCounter menus(window, WM_INITMENUPOPUP);
        const UINT_PTR timer = SetTimer(nullptr, 0, 300, EndTheMenu);
        PostAltKey(VK_SPACE);
        ProcessQueue();
        // Killed so that a late tick cannot end a menu in the next case.
        KillTimer(nullptr, timer);
        EXPECT_EQ(menus.Value(), 1);
    }
}

TEST_F(KeyboardTest, AltF4ClosesEitherWindowAsItsCloseButtonDoes) {
    HWND help = HelpWindowShown();
    ASSERT_TRUE(help);
    SetForegroundWindow(help);
    SetFocus(DescendantWithId(help, hw::按钮_认识盒子));
    PostAltKey(VK_F4);
    // The queue is pumped until the help window is gone.
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(help); }, 2000));
    ASSERT_TRUE(IsWindowVisible(window_.Window()));

    // The loaders end first, so that closing the main window does not race with them.
    WaitForWorkersToEnd();
    HWND main = window_.Window();
    SetForegroundWindow(main);
    SetFocus(Control(mw::按钮_官方客服_Avi));
    ASSERT_EQ(GetFocus(), Control(mw::按钮_官方客服_Avi));
    PostAltKey(VK_F4);
    // The program's own loop takes the keys and ends with the window.
    EXPECT_EQ(RunMessageLoop(), 0);
    // The window is destroyed, not just hidden.
    EXPECT_FALSE(IsWindow(main));
}

}  // namespace
}  // namespace lumbra::test
