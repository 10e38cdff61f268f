#pragma once
// What the loaders and the list filling need of the main window: its controls and the
// messages through which a worker hands work to the user-interface thread.
#include <windows.h>

#include <array>

namespace lumbra {

struct MainWindowControls {
    HWND window = nullptr;                       // 窗口
    HWND versionLabel = nullptr;                 // 透明标签_版本信息
    std::array<HWND, 6> announcementButtons{};   // 按钮_公告信息_1 … 按钮_公告信息_6
    HWND hotList = nullptr;                      // 超级列表框_热门活动
    HWND latestList = nullptr;                   // 超级列表框_最新活动
};

// The activity loader posts this once both lists' rows are stored. The window fills the rows in
// view at once (a timer would wait behind every pending paint of the thread's windows) and the
// rest a step per tick of the activity timer, which comes after input and paints.
constexpr UINT kActivityRowsLoaded = WM_APP + 1;
constexpr UINT_PTR kActivityTimerId = 1;  // 时钟_读入活动资源
// A loader whose text could not be had posts this once its message box is closed: the window
// removes its tray icon and the process ends with exit code 0.
constexpr UINT kEndProcess = WM_APP + 2;

}  // namespace lumbra
