#pragma once
// The application's calls into the skin: the theme, skinning the main and help windows, and
// the main window's help and main-menu title buttons.
#include <windows.h>

namespace lumbra {

// From the main window's creation event, after its controls exist.
void DressMainWindow(HWND mainWindow);
// From the main window's size change: the navigation buttons and the tab control whole.
void RepaintDressing();
// After the loaders have started: both extra title buttons open the help window.
void WireTitleButtons(HWND mainWindow);
// First in the help window's creation event.
void DressHelpWindow(HWND helpWindow);

}  // namespace lumbra
