// The main window's icon in the notification area: its tip, clicks on it, a task bar that
// restarts or refuses the icon, and its removal on closing.
#include "app/tray_icon.h"
#include "main_window_fixture.h"
#include "message_counter.h"
#include "notification_area.h"

#include <commctrl.h>

namespace lumbra::test {
namespace {

constexpr wchar_t kTip[] = L"Lumbra";

// The icon the notification area shows for the program, once it shows exactly one.
HWND ShownIcon() {
    HWND icon = nullptr;
    PumpUntil([&] {
        const auto icons = TrayIconsWithTip(kTip);
        icon = icons.size() == 1 ? icons[0] : nullptr;
        return icon != nullptr;
    }, 3000);
    return icon;
}

bool HiddenInTheTray(HWND window) { return IsIconic(window) && !IsWindowVisible(window); }
bool Shown(HWND window) { return !IsIconic(window) && IsWindowVisible(window); }
bool OnTheTaskBar(HWND window) { return IsIconic(window) && IsWindowVisible(window); }

void Minimise(HWND window) { ShowWindow(window, SW_MINIMIZE); }

void ForgetIcon(HWND window) {
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = window;
    icon.uID = TrayIcon::kId;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &icon));
}

// The icon is added once the main window is shown, with the help window.
class TrayIconTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(HelpWindowShown());
    }
};

TEST_F(TrayIconTest, ShowsTheTipAndAnyClickOnItRestoresTheWindow) {
    HWND window = window_.Window();
    HWND icon = ShownIcon();
    ASSERT_TRUE(icon);
    RECT before;
    GetWindowRect(window, &before);

    // Shown: the tray's events change nothing.
    {
        MessageCounter events(window, kTrayEvent);
        SendMouseToTrayIcon(icon, WM_LBUTTONDOWN);
        SendMouseToTrayIcon(icon, WM_LBUTTONUP);
        ASSERT_TRUE(PumpUntil([&] { return events.Value() == 2; }, 3000));
        EXPECT_TRUE(Shown(window));
    }

    for (UINT event : {WM_LBUTTONDOWN, WM_RBUTTONUP, WM_MOUSEMOVE}) {
        SCOPED_TRACE(event);
        Minimise(window);
        ASSERT_TRUE(HiddenInTheTray(window));
        SendMouseToTrayIcon(icon, event);
        ASSERT_TRUE(PumpUntil([&] { return Shown(window); }, 3000));
        RECT after;
        GetWindowRect(window, &after);
        EXPECT_TRUE(EqualRect(&before, &after));
    }
}

TEST_F(TrayIconTest, ComesBackWhenTheTaskBarRestarts) {
    HWND window = window_.Window();
    ASSERT_TRUE(ShownIcon());
    // A task bar that did not lose the icon keeps the one it has.
    SendMessageW(window, TaskbarCreatedMessage(), 0, 0);
    EXPECT_TRUE(ShellHoldsIcon(window, TrayIcon::kId));
    EXPECT_EQ(TrayIconsWithTip(kTip).size(), 1u);

    Minimise(window);
    ASSERT_TRUE(HiddenInTheTray(window));
    // The task bar restarts and has forgotten every icon.
    ForgetIcon(window);
    SendMessageW(window, TaskbarCreatedMessage(), 0, 0);

    HWND icon = ShownIcon();
    ASSERT_TRUE(icon);
    EXPECT_TRUE(HiddenInTheTray(window));
    SendMouseToTrayIcon(icon, WM_LBUTTONDOWN);
    EXPECT_TRUE(PumpUntil([&] { return Shown(window); }, 3000));
}

// A task bar that answers every icon with a refusal, found before the real one.
class RefusingTaskBar {
public:
    RefusingTaskBar() {
        WNDCLASSW type{};
        type.lpfnWndProc = Refuse;
        type.hInstance = GetModuleHandleW(nullptr);
        type.lpszClassName = L"Shell_TrayWnd";
        RegisterClassW(&type);  // fails harmlessly when an earlier test registered it
        window_ = CreateWindowExW(WS_EX_TOPMOST, L"Shell_TrayWnd", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    }
    ~RefusingTaskBar() { Leave(); }
    RefusingTaskBar(const RefusingTaskBar&) = delete;
    RefusingTaskBar& operator=(const RefusingTaskBar&) = delete;

    bool InFront() const { return window_ && FindWindowW(L"Shell_TrayWnd", nullptr) == window_; }
    void Leave() {
        if (window_) DestroyWindow(window_);
        window_ = nullptr;
    }

private:
    static LRESULT CALLBACK Refuse(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        return message == WM_COPYDATA ? FALSE : DefWindowProcW(window, message, wParam, lParam);
    }
    HWND window_ = nullptr;
};

class RefusedTrayIconTest : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(refusing_.InFront());
        MainWindowTest::SetUp();
        ASSERT_TRUE(HelpWindowShown());  // the icon was asked for, and refused
    }
    RefusingTaskBar refusing_;
};

TEST_F(RefusedTrayIconTest, MinimisingKeepsTheWindowOnTheTaskBarUntilAnIconIsTaken) {
    HWND window = window_.Window();
    EXPECT_FALSE(ShellHoldsIcon(window, TrayIcon::kId));
    Minimise(window);
    EXPECT_TRUE(OnTheTaskBar(window));

    // A task bar that starts now takes the icon, and the window can hide behind it again.
    ShowWindow(window, SW_RESTORE);
    refusing_.Leave();
    SendMessageW(window, TaskbarCreatedMessage(), 0, 0);
    HWND icon = ShownIcon();
    ASSERT_TRUE(icon);
    Minimise(window);
    EXPECT_TRUE(HiddenInTheTray(window));
    SendMouseToTrayIcon(icon, WM_LBUTTONDOWN);
    EXPECT_TRUE(PumpUntil([&] { return Shown(window); }, 3000));
}

TEST_F(TrayIconTest, AWindowHiddenBehindALostIconReturnsToTheTaskBar) {
    HWND window = window_.Window();
    Minimise(window);
    ASSERT_TRUE(HiddenInTheTray(window));
    // The task bar restarts without the icon, and the new one refuses it.
    ForgetIcon(window);
    RefusingTaskBar refusing;
    ASSERT_TRUE(refusing.InFront());
    SendMessageW(window, TaskbarCreatedMessage(), 0, 0);
    EXPECT_TRUE(OnTheTaskBar(window));
}

// Watches a window for its destruction and notes whether the shell still held its icon then.
class IconAtDestruction {
public:
    explicit IconAtDestruction(HWND window) { SetWindowSubclass(window, Watch, reinterpret_cast<UINT_PTR>(this), 0); }
    bool Seen() const { return seen_; }
    bool Held() const { return held_; }

private:
    static LRESULT CALLBACK Watch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR self, DWORD_PTR) {
        if (message == WM_NCDESTROY) {
            auto* watcher = reinterpret_cast<IconAtDestruction*>(self);
            watcher->seen_ = true;
            watcher->held_ = ShellHoldsIcon(window, TrayIcon::kId);
            RemoveWindowSubclass(window, Watch, self);
        }
        return DefSubclassProc(window, message, wParam, lParam);
    }
    bool seen_ = false;
    bool held_ = false;
};

// The shell drops a destroyed window's icon by itself only some time later: the window removes
// it before it is gone, on every way of closing.
TEST(TrayIconClose, TheIconIsRemovedBeforeTheWindowIsGone) {
    for (UINT request : {static_cast<UINT>(WM_CLOSE), kEndProcess}) {
        SCOPED_TRACE(request);
        MainWindow main;
        ASSERT_TRUE(main.Load());
        ASSERT_TRUE(ShownIcon());
        IconAtDestruction watcher(main.Window());
        WaitForWorkersToEnd();
        if (HWND help = FindWindowW(kHelpWindowClass, nullptr)) DestroyWindow(help);
        PostMessageW(main.Window(), request, 0, 0);
        EXPECT_EQ(RunMessageLoop(), 0);
        ASSERT_TRUE(watcher.Seen());
        EXPECT_FALSE(watcher.Held());
        EXPECT_TRUE(PumpUntil([] { return TrayIconsWithTip(kTip).empty(); }, 3000));
    }
}

}  // namespace
}  // namespace lumbra::test
