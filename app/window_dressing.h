#pragma once
// The application's calls into the skin: the theme, skinning the main and help windows, and
// the main window's help and main-menu title buttons.
#include "app/picture_decode.h"
#include "app/theme_decode.h"
#include "skin/prepared_ground.h"

#include <windows.h>

#include <memory>
#include <span>
#include <vector>

namespace lumbra {

// Before the main window is made: the theme picture and those of the first paint are decoded,
// and the frame's ground for a client of mainClient painted, while the window and its controls
// are made.
std::unique_ptr<ThemeDecode> StartThemeDecode(SIZE mainClient);
// Before the main window is made: its banner and its navigation boxes' pictures are decoded while
// the window and its controls are made.
std::unique_ptr<PictureDecode> StartMainWindowPictureDecode();
// Once the main window's controls are made: sets the theme when its picture is decoded and hands
// the main window the frame ground being painted for it, which its first paint takes.
std::unique_ptr<PreparedGround> PrepareMainWindowDressing(HWND mainWindow, ThemeDecode& theme);
// From the main window's creation event, after its controls exist; controls holds each control
// at the index of its identifier. navigationPictures are the pictures of that decoding.
void DressMainWindow(HWND mainWindow, std::span<const HWND> controls, std::vector<ImageObject> navigationPictures);
// From the main window's size change: the navigation buttons and the tab control whole.
void RepaintDressing();
// After the loaders have started: both extra title buttons open the help window.
void WireTitleButtons(HWND mainWindow);
// From the help window's creation event, after its controls exist (indexed as for the main window).
void DressHelpWindow(HWND helpWindow, std::span<const HWND> controls);

}  // namespace lumbra
