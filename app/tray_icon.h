#pragma once
// The window's icon in the notification area, removed with its owner.
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace lumbra {

// The task bar broadcasts this registered message when it starts (again): icons added before
// are gone and have to be added anew.
UINT TaskbarCreatedMessage();

class TrayIcon {
public:
    // The icon's identifier among its window's icons.
    static constexpr UINT kId = 1;

    TrayIcon() = default;
    ~TrayIcon() { Remove(); }
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Events on the icon arrive at window as callbackMessage, the event in lParam. False when
    // the shell refused the icon: there is none then, until Readd succeeds.
    bool Add(HWND window, UINT callbackMessage, HICON icon, const std::wstring& tip);
    // Adds the icon of the last Add again, after the task bar lost it.
    bool Readd();
    void Remove();
    // Whether the notification area shows the icon, so the user can bring the window back.
    bool Shown() const { return shown_; }

private:
    NOTIFYICONDATAW data_{};
    bool shown_ = false;
};

}  // namespace lumbra
