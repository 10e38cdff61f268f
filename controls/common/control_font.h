#pragma once
// A control's font as the drawing library sees it.
#include <windows.h>

#include <string>

namespace lumbra {

struct ControlFont {
    std::wstring face;  // empty when the library cannot use the font
    int size = 0;       // em height in pixels, as GDI draws the font
    int style = 0;      // 1 bold, 2 italic, 4 underline, 8 strikeout
};

// The font the control was given (WM_GETFONT), else the system font a control draws with
// without one, described for the drawing library to draw as GDI does. The control keeps owning
// its font.
ControlFont ReadControlFont(HWND window);

}  // namespace lumbra
