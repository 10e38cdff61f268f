// The main window's own procedure, MainWindow::Handle. Two procedures are stacked on the window:
// once the window is dressed, the skin's (skin/skinned_window_proc.cpp) replaces this one and
// sees every message first; what it does not answer it passes on to this one.
#include "app/main_window.h"

#include "app/chat_buttons.h"
#include "app/control_table.h"
#include "app/design_font.h"
#include "app/help_window.h"
#include "app/loaders.h"
#include "app/main_window_layout.h"
#include "app/picture_box.h"
#include "app/process_objects.h"
#include "app/shell_opener.h"
#include "app/start_marks.h"
#include "app/window_dressing.h"
#include "app/window_thunk.h"
#include "skin/window_class.h"

#include <commctrl.h>

#include <chrono>
#include <iterator>
#include <utility>

namespace lumbra {
namespace {

namespace mw = main_window;

constexpr wchar_t kClassName[] = L"LumbraMainWindow";
constexpr wchar_t kTrayTip[] = L"Lumbra";
constexpr ULONGLONG kHelpWaitsForFillMs = 1000;
// The window is not on the screen yet, so nobody waits for it to answer: a busy machine still
// fills an ordinary site's lists whole before the first paint, which a slice may not.
constexpr std::chrono::milliseconds kFillBeforeFirstPaint{50};
constexpr wchar_t kCaption[] = L"Lumbra - 获取最新、最热门活动 - 1.0 - 测试版 -";
// No system caption or frame: the skin paints the whole client area. The minimise box gives
// the skin its minimise button, which sends the window into the tray.
constexpr DWORD kStyle = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

bool RegisterMainWindowClass(WNDPROC procedure) {
    static const ATOM atom = RegisterWindowClass({.name = kClassName,
                                                  .procedure = procedure,
                                                  .background = GetSysColorBrush(COLOR_BTNFACE),
                                                  .programIcon = true});
    return atom != 0;
}

int PageOfNavigationBox(int id) {
    for (size_t page = 0; page < std::size(mw::kNavigationBoxes); ++page) {
        if (mw::kNavigationBoxes[page] == id) return static_cast<int>(page);
    }
    return -1;
}

}  // namespace

MainWindow::MainWindow() = default;

MainWindow::~MainWindow() {
    if (window_) DestroyWindow(window_);
}

bool MainWindow::Load() {
    if (window_ || !RegisterMainWindowClass(WindowThunk<MainWindow>::Procedure)) return false;
    // A popup without a border: its client is the whole window.
    theme_ = StartThemeDecode({mw::kClientWidth, mw::kClientHeight});
    pictures_ = StartMainWindowPictureDecode();
    CreateWindowExW(0, kClassName, L"", kStyle, mw::kLeft, mw::kTop, mw::kClientWidth, mw::kClientHeight, nullptr,
                    nullptr, GetModuleHandleW(nullptr), this);
    if (!window_) return false;
    // Rows that came while the window was made go into the lists before its first paint, so
    // that the lists are painted once, full; the loader's message then has nothing left to do.
    if (TheProcessObjects().activityRowsStored.exchange(false)) {
        rowsTakenEarly_ = true;
        FillActivityLists(kFillBeforeFirstPaint);
    }
    // The main window is on the screen, controls and all, before the help window is made: the
    // user sees it first, and the help window's making no longer holds up its first paint.
    RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ground_.reset();
    MarkStartMoment("main window painted");
    // A timer comes only once every input, posted message and paint is handled: the loaders'
    // texts reach the window, and it shows them, before the tray icon and the help window.
    shownAt_ = GetTickCount64();
    helpTimer_.Start(window_, USER_TIMER_MINIMUM);
    return true;
}

HWND MainWindow::Control(int id) const {
    return ControlOf(controls_, id);
}

int MainWindow::CurrentPage() const {
    return static_cast<int>(SendMessageW(Control(mw::高级选择夹_导航列表), TCM_GETCURSEL, 0, 0));
}

void MainWindow::SelectPage(int index) {
    if (index == CurrentPage()) return;
    HWND tab = Control(mw::高级选择夹_导航列表);
    SendMessageW(tab, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    ShowTabPage(tab, index);
}

void MainWindow::OnNcCreate(HWND window) { window_ = window; }

void MainWindow::OnNcDestroy() { window_ = nullptr; }

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        OnCreate();
        return 0;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_SIZE:
        RepaintDressing();
        return 0;
    case WM_WINDOWPOSCHANGED: {
        const LRESULT result = DefWindowProcW(window_, message, wParam, lParam);
        OnPositionChanged();
        return result;
    }
    case kTrayEvent:
        OnTrayEvent();
        return 0;
    case kActivityRowsLoaded:
        TheProcessObjects().activityRowsStored = false;
        if (!std::exchange(rowsTakenEarly_, false)) FillActivityLists(ActivityListsFill::kSlice);
        return 0;
    case kEndProcess:
    case WM_CLOSE:
        Close();
        return 0;
    case WM_DESTROY:
        // Its skin record must go while the drawing session still runs.
        CloseHelpWindow();
        titleTimer_.Stop();
        activityTimer_.Stop();
        helpTimer_.Stop();
        trayIcon_.Remove();
        PostQuitMessage(0);
        return 0;
    default:
        // A registered message, so not a case label.
        if (message == TaskbarCreatedMessage()) {
            OnTaskbarCreated();
            return 0;
        }
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void MainWindow::OnCreate() {
    font_ = CreateDesignFont();
    controls_ = CreateControls(window_, mw::Layout(), font_.Get());
    MarkStartMoment("main window created");
    loaderControls_.window = window_;
    loaderControls_.versionLabel = Control(mw::透明标签_版本信息);
    for (size_t i = 0; i < loaderControls_.announcementButtons.size(); ++i) {
        loaderControls_.announcementButtons[i] = Control(mw::按钮_公告信息_1 + static_cast<int>(i));
    }
    loaderControls_.hotList = Control(mw::超级列表框_热门活动);
    loaderControls_.latestList = Control(mw::超级列表框_最新活动);
    titleTimer_.Start(window_, kTitleTimerPeriodMs);
    SendMessageW(Control(mw::高级选择夹_导航列表), TCM_SETCURSEL, 0, 0);
    ShowTabPage(Control(mw::高级选择夹_导航列表), 0);
    banner_ = pictures_->TakeBanner();
    SetPictureBoxPicture(Control(mw::图片框_背景加工), banner_.Get());
    ground_ = PrepareMainWindowDressing(window_, *theme_);
    DressMainWindow(window_, controls_, pictures_->TakePictures());
    pictures_.reset();
    MarkStartMoment("main window dressed");
    StartAnnouncementReveal(loaderControls_);
    StartSoftwareInfoLoader(loaderControls_);
    TheProcessObjects().activityRowsStored = false;
    StartActivityLoader(loaderControls_);
    WireTitleButtons(window_);
    ShowWindow(window_, SW_SHOWNORMAL);
    theme_.reset();
}

void MainWindow::OnCommand(int id, WORD code) {
    if (code == kPictureBoxPressed) {
        if (const int page = PageOfNavigationBox(id); page >= 0) SelectPage(page);
        return;
    }
    if (code == BN_CLICKED) {
        if (const auto link = ChatLinkOfButton(id)) OpenAddress(*link);
    }
}

LRESULT MainWindow::OnNotify(const NMHDR& header) {
    const auto id = static_cast<int>(header.idFrom);
    switch (header.code) {
    case NM_DBLCLK:
    case NM_RETURN:  // Enter on a row opens it as a double-click does
        if (id == mw::超级列表框_热门活动 || id == mw::超级列表框_最新活动) OpenCurrentActivity(header.hwndFrom);
        return 0;
    case TCN_SELCHANGE:
        if (id == mw::高级选择夹_导航列表) ShowTabPage(header.hwndFrom, CurrentPage());
        return 0;
    default:
        return 0;
    }
}

void MainWindow::FillActivityLists(std::chrono::milliseconds firstSlice) {
    // A first slice at once, before any pending paint: the lists of an ordinary site are full by
    // then; the rest of a big one follows a step per timer tick.
    if (FillActivitySlice(firstSlice)) {
        ListsFilled();
    } else {
        activityTimer_.Start(window_, USER_TIMER_MINIMUM);
    }
}

bool MainWindow::FillActivitySlice(std::chrono::milliseconds slice) {
    const auto end = std::chrono::steady_clock::now() + slice;
    do {
        if (activityFill_.Continue(loaderControls_)) return true;
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

void MainWindow::ListsFilled() {
    activityTimer_.Stop();
    MarkStartMoment("lists filled");
}

void MainWindow::OnTimer(UINT_PTR id) {
    if (id == titleTimer_.Id()) {
        // The same caption on every tick; setting it again would only repaint the title bar.
        wchar_t caption[64] = {};
        GetWindowTextW(window_, caption, static_cast<int>(std::size(caption)));
        if (lstrcmpW(caption, kCaption) != 0) SetWindowTextW(window_, kCaption);
    } else if (id == helpTimer_.Id()) {
        // Rows that have come fill the lists first, which is what the user waits for; a list too
        // big to fill at once lets the help window in after a while.
        if (activityTimer_.Running() && GetTickCount64() - shownAt_ < kHelpWaitsForFillMs) return;
        helpTimer_.Stop();
        // The shell answers slowly at times: the window is on the screen before the icon is.
        auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(window_, GCLP_HICONSM));
        trayIcon_.Add(window_, kTrayEvent, icon, kTrayTip);
        // Opened after the main window, so that it comes up in front of it.
        LoadHelpWindow();
        MarkStartMoment("help window shown");
    } else if (id == activityTimer_.Id()) {
        // A step per tick: input and paints come before timers, so the window stays answering.
        if (activityFill_.Continue(loaderControls_)) ListsFilled();
    }
}

void MainWindow::OnPositionChanged() {
    // A minimised window goes to the tray: no task-bar entry remains. Without an icon to click
    // it stays on the task bar, or there would be no way back.
    if (IsIconic(window_) && IsWindowVisible(window_) && trayIcon_.Shown()) ShowWindow(window_, SW_HIDE);
}

void MainWindow::OnTaskbarCreated() {
    if (trayIcon_.Readd()) return;
    // The window hid behind an icon that is gone: back to the task bar with it.
    if (IsIconic(window_) && !IsWindowVisible(window_)) ShowWindow(window_, SW_SHOWMINNOACTIVE);
}

void MainWindow::OnTrayEvent() {
    if (!IsIconic(window_)) return;
    ShowWindow(window_, SW_RESTORE);  // also makes it visible again
    SetForegroundWindow(window_);
}

void MainWindow::Close() {
    trayIcon_.Remove();
    DestroyWindow(window_);
}

}  // namespace lumbra
