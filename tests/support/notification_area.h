#pragma once
// The notification area as a user meets it: the icons it shows, their tips, clicks on them.
// Under Xvfb no desktop offers a tray, so Wine shows the icons in its own stand-alone tray
// window, one child window per icon, each with a tool in a tooltip of the tray's process.
#include <windows.h>

#include <string>
#include <vector>

namespace lumbra::test {

// The windows of the icons the notification area shows, of every program.
std::vector<HWND> TrayIconWindows();
// The tip the notification area shows for an icon, empty when it has none.
std::wstring TrayIconTip(HWND icon);
// The icons whose tip is tip.
std::vector<HWND> TrayIconsWithTip(const std::wstring& tip);
// A mouse event on an icon, which the notification area reports to the icon's owner.
void SendMouseToTrayIcon(HWND icon, UINT mouseMessage);

// Whether the shell holds the icon id of window: it takes a change that changes nothing only then.
bool ShellHoldsIcon(HWND window, UINT id);

}  // namespace lumbra::test
