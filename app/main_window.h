#pragma once
// MainWindow (窗口): banner, navigation picture boxes over a four-page tab control, the
// announcements, version line, customer-service buttons, activity lists and partner links.
// It lives in the tray while minimised (on the task bar while the shell refuses its icon);
// closing it ends the message loop with exit code 0.
#include "app/activity_lists_fill.h"
#include "draw/gdi_handles.h"
#include "app/main_window_controls.h"
#include "app/picture_decode.h"
#include "app/theme_decode.h"
#include "app/tray_icon.h"
#include "app/window_timer.h"
#include "skin/prepared_ground.h"

#include <windows.h>

#include <chrono>
#include <memory>
#include <vector>

namespace lumbra {

// Events on the tray icon.
constexpr UINT kTrayEvent = WM_APP + 10;
constexpr UINT_PTR kTitleTimerId = 2;  // 时钟_更改标题
constexpr UINT_PTR kHelpTimerId = 3;   // tray icon and help window, once the main window is shown
constexpr UINT kTitleTimerPeriodMs = 200;

template <typename Window>
class WindowThunk;

class MainWindow {
public:
    MainWindow();
    // Destroys the window if it is still open.
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates and shows the window, which runs its creation event: page 0, banner, the three
    // loaders. Once the window is painted, the tray icon is added and the help window opens from
    // the message loop, after everything pending there. The object must outlive the loaders' work.
    bool Load();

    HWND Window() const { return window_; }
    // A control by its identifier (main_window_layout.h).
    HWND Control(int id) const;
    int CurrentPage() const;
    void SelectPage(int index);

private:
    friend class WindowThunk<MainWindow>;

    void OnNcCreate(HWND window);
    void OnNcDestroy();
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    void OnCreate();
    void OnCommand(int id, WORD code);
    LRESULT OnNotify(const NMHDR& header);
    void OnTimer(UINT_PTR id);
    // Starts the lists' fill from the stored rows: a first slice now, the rest on the timer.
    void FillActivityLists(std::chrono::milliseconds firstSlice);
    // Steps of the lists' fill for about slice; true once both are full.
    bool FillActivitySlice(std::chrono::milliseconds slice);
    void ListsFilled();
    void OnPositionChanged();
    void OnTaskbarCreated();
    void OnTrayEvent();
    void Close();

    HWND window_ = nullptr;
    std::unique_ptr<ThemeDecode> theme_;      // from before the window is made to its creation's end
    std::unique_ptr<PictureDecode> pictures_;  // from before the window is made until it is dressed
    std::unique_ptr<PreparedGround> ground_;  // until the first paint has taken it
    ScopedFont font_;
    ScopedBitmap banner_;
    std::vector<HWND> controls_;
    MainWindowControls loaderControls_;
    TrayIcon trayIcon_;
    WindowTimer titleTimer_{kTitleTimerId};
    WindowTimer activityTimer_{kActivityTimerId};  // 时钟_读入活动资源
    WindowTimer helpTimer_{kHelpTimerId};
    ULONGLONG shownAt_ = 0;  // when the first paint was done
    bool rowsTakenEarly_ = false;  // the lists were filled before the loader's message came
    ActivityListsFill activityFill_;               // driven by the activity timer until both lists are full
};

}  // namespace lumbra
