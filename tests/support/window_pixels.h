#pragma once
// Reading and marking what windows show on the screen, clicking them, and letting their messages
// through.
#include <windows.h>

#include <string>

namespace lumbra::test {

inline constexpr COLORREF kMarker = RGB(1, 254, 2);

// A pixel of the window's client area on the screen.
COLORREF PixelOf(HWND window, POINT point);
// A pixel of the whole window, frame included.
COLORREF WindowPixelOf(HWND window, POINT point);
// Marks a pixel with kMarker, to see whether the window paints it again.
void Mark(HWND window, POINT point);
void MarkWindowPixel(HWND window, POINT point);
// Validates and paints the window now.
void Repaint(HWND window);
// Dispatches the thread's messages until milliseconds have passed, at least once.
void Settle(DWORD milliseconds);
// Moves the pointer to a screen point and presses and releases the left button there.
void ClickAt(POINT screen);

bool Near(COLORREF a, COLORREF b, int tolerance);
std::string Hex(COLORREF colour);
// Red minus green: how far a red shows through.
int Redness(COLORREF colour);
int Brightness(COLORREF colour);

}  // namespace lumbra::test
