// The gallery: Lumbra's skin on one window with a control of every class, for people to look
// at and for tests to drive.
#include "controls/control_skins.h"
#include "draw/gdiplus_session.h"
#include "gallery/gallery_window.h"
#include "skin/skin_settings.h"

#include <cstdio>

namespace {

// Tab and the arrow keys move between the controls as in a dialog.
int RunMessageLoop(HWND window) {
    MSG message;
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(message.wParam);
        if (got == -1) return 1;
        if (IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    lumbra::GdiplusSession drawing;
    if (!drawing.Ok()) {
        std::fprintf(stderr, "gallery: the drawing library did not start (status %d)\n", drawing.Status());
        return 1;
    }
    lumbra::InitialiseSkinEngine();
    lumbra::InstallControlSkins();
    lumbra::gallery::GalleryWindow gallery;
    if (!gallery.Open()) {
        std::fprintf(stderr, "gallery: the window could not be created (error %lu)\n", GetLastError());
        return 1;
    }
    return RunMessageLoop(gallery.Window());
}
