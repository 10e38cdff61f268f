#include "app/tray_icon.h"

#include <cwchar>
#include <iterator>

namespace lumbra {

UINT TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

bool TrayIcon::Add(HWND window, UINT callbackMessage, HICON icon, const std::wstring& tip) {
    Remove();
    data_ = {};
    data_.cbSize = sizeof(data_);
    data_.hWnd = window;
    data_.uID = kId;
    data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data_.uCallbackMessage = callbackMessage;
    data_.hIcon = icon;
    std::wcsncpy(data_.szTip, tip.c_str(), std::size(data_.szTip) - 1);
    return Readd();
}

bool TrayIcon::Readd() {
    if (!data_.hWnd) return false;
    // An icon the shell still holds (a task bar that did not restart, an answer that came too
    // late) is refused as a duplicate but takes the change.
    shown_ = Shell_NotifyIconW(NIM_ADD, &data_) || Shell_NotifyIconW(NIM_MODIFY, &data_);
    return shown_;
}

void TrayIcon::Remove() {
    if (data_.hWnd) Shell_NotifyIconW(NIM_DELETE, &data_);
    shown_ = false;
    data_.hWnd = nullptr;
}

}  // namespace lumbra
