/*
 * Finds the icons the notification area shows as Wine presents them: either as top-level icon
 * windows or as children of its stand-alone tray window. An icon's tip is found by enumerating the
 * tools of the tooltip windows in the tray's process and matching the tool's window or id to the
 * icon. The tool structures go through RemoteText because the tooltips live in another process.
 * Clicks are posted to the icon window at its center, and ShellHoldsIcon asks the shell directly.
 */
#include "notification_area.h"

#include "lumbra_process.h"
#include "remote_memory.h"

#include <commctrl.h>
#include <shellapi.h>

namespace lumbra::test {
namespace {

constexpr wchar_t kStandaloneTrayClass[] = L"__winex11_standalone_tray";
constexpr wchar_t kTrayIconClass[] = L"__winex11_tray_icon";

DWORD ProcessOf(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return id;
}

}  // namespace

std::vector<HWND> TrayIconWindows() {
    std::vector<HWND> icons;
    for (HWND window : TopLevelWindows()) {
        const std::wstring kind = ClassOf(window);
        // With a desktop tray to embed into, the icons are top-level windows of their own.
        if (kind == kTrayIconClass) icons.push_back(window);
        // Inside the stand-alone tray, every descendant of the icon class is one icon.
        if (kind != kStandaloneTrayClass) continue;
        for (HWND child : Descendants(window)) {
            if (ClassOf(child) == kTrayIconClass) icons.push_back(child);
        }
    }
    return icons;
}

std::wstring TrayIconTip(HWND icon) {
    const DWORD tray = ProcessOf(icon);
    for (HWND tooltip : TopLevelWindows()) {
        if (ProcessOf(tooltip) != tray || ClassOf(tooltip) != TOOLTIPS_CLASSW) continue;
        // Each tool's data is read back after TTM_ENUMTOOLSW has filled in the item, so hwnd and
        // uId below come from the tooltip.
        const auto tools = static_cast<int>(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0));
        for (int i = 0; i < tools; ++i) {
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof tool;
            const std::wstring text = RemoteText(tooltip, TTM_ENUMTOOLSW, static_cast<WPARAM>(i), tool, &TTTOOLINFOW::lpszText);
            // A tool may name the icon through either field, so both are compared.
            if (tool.hwnd == icon || tool.uId == reinterpret_cast<UINT_PTR>(icon)) return text;
        }
    }
    return {};
}

std::vector<HWND> TrayIconsWithTip(const std::wstring& tip) {
    std::vector<HWND> found;
    for (HWND icon : TrayIconWindows()) {
        if (TrayIconTip(icon) == tip) found.push_back(icon);
    }
    return found;
}

void SendMouseToTrayIcon(HWND icon, UINT mouseMessage) {
    RECT area{};
    GetClientRect(icon, &area);
    // Down messages carry their button's flag; any other message carries none. The point is the
    // center of the client area, so a 24 by 24 icon gets (12, 12).
    const WPARAM buttons = mouseMessage == WM_LBUTTONDOWN ? MK_LBUTTON : mouseMessage == WM_RBUTTONDOWN ? MK_RBUTTON : 0;
    PostMessageW(icon, mouseMessage, buttons, MAKELPARAM(area.right / 2, area.bottom / 2));
}

bool ShellHoldsIcon(HWND window, UINT id) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = id;
    // NIM_MODIFY with no flags set changes nothing; its success alone reports whether the shell
    // knows this window and id.
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

}  // namespace lumbra::test
