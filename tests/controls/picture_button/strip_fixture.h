#pragma once
// A skinned top-level window of one known background colour with plain child windows to turn
// into picture-button strips, and the mouse messages that drive a strip.
#include "controls/picture_button/picture_button.h"
#include "controls/picture_button/picture_button_record.h"
#include "skinned_test_window.h"
#include "window_pixels.h"

#include <windows.h>

namespace lumbra::test {

inline constexpr COLORREF kStripGround = RGB(40, 90, 160);

class StripWindow : public SkinnedTestWindow {
public:
    StripWindow();
    // A visible child window (a plain class that counts its left-button presses) at rect.
    HWND AddBox(RECT rect) const;
};

// Left-button presses that reached the box's own procedure.
int PressesSeen(HWND box);
PictureButtonRecord& StripRecord(const PictureButton& strip);

void MoveTo(HWND box, POINT point);
void Hover(HWND box);
void Tick(HWND box);
void Leave(HWND box);
void Press(HWND box, POINT point);
void Release(HWND box, POINT point);
// True when the strip's hover timer was still running (it is stopped by the call).
bool HoverTimerWasRunning(HWND box);

}  // namespace lumbra::test
