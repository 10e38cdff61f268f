#pragma once
// A skinned top-level window of one known background colour with plain child windows to turn
// into picture-button strips, and the mouse messages that drive a strip.
#include "controls/picture_button/picture_button.h"
#include "controls/picture_button/picture_button_record.h"

#include <windows.h>

namespace lumbra::test {

inline constexpr COLORREF kStripGround = RGB(40, 90, 160);

class StripWindow {
public:
    StripWindow();
    ~StripWindow();
    StripWindow(const StripWindow&) = delete;
    StripWindow& operator=(const StripWindow&) = delete;

    HWND Handle() const { return window_; }
    // A visible child window (a plain class that counts its left-button presses) at rect.
    HWND AddBox(RECT rect) const;
    // Fills the skinned window's back buffer, which strips copy their background from.
    void FillGround(COLORREF colour) const;

private:
    HWND window_ = nullptr;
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
// Validates and paints the window now.
void PaintNow(HWND window);
COLORREF ScreenPixel(HWND window, POINT point);
// Dispatches the thread's messages for a while.
void Pump(DWORD milliseconds);
// True when the strip's hover timer was still running (it is stopped by the call).
bool HoverTimerWasRunning(HWND box);
int Brightness(COLORREF colour);
bool Near(COLORREF a, COLORREF b, int tolerance);

}  // namespace lumbra::test
