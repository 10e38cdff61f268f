// gallery_probe NAME [SECONDS]
// Waits for the gallery's window, saves a screenshot of it as NAME.png in the screenshot folder
// once its painting has settled, prints the path and closes the window. Exits 1 when the window
// does not appear within SECONDS (default 60) or the screenshot cannot be saved.
#include "gallery/gallery_ids.h"
#include "lumbra_process.h"
#include "screenshot.h"

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fwprintf(stderr, L"usage: gallery_probe NAME [SECONDS]\n");
        return 2;
    }
    const DWORD timeout = (argc > 2 ? static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)) : 60) * 1000;
    HWND window = lumbra::test::WaitForWindow(
        [] {
            HWND found = FindWindowW(lumbra::gallery::kWindowClass, nullptr);
            return found && IsWindowVisible(found) ? found : nullptr;
        },
        timeout);
    if (!window) {
        std::fwprintf(stderr, L"gallery_probe: the gallery window did not appear\n");
        return 1;
    }
    const std::wstring path = lumbra::test::SaveScreenshot(lumbra::test::SettledCapture(window), argv[1]);
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (path.empty()) {
        std::fwprintf(stderr, L"gallery_probe: the screenshot could not be saved\n");
        return 1;
    }
    std::wprintf(L"%ls\n", path.c_str());
    return 0;
}
