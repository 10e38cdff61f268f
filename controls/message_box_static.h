#pragma once
// The static controls of a dressed message box (its text and icon): registered in the box's
// record and painted over what the box painted behind them, the text in glow.
#include "skin/control_array.h"

#include <windows.h>

#include <string>

namespace lumbra {

struct StaticEntry : ControlElement {
    std::wstring fontFace;
    int fontSize = 0;
    int fontStyle = 0;
};

// The platform sized the text controls for its own text drawing; the glow text runs a little
// wider and taller and would lose its last characters. Each text control grows to what its
// text needs, what lies below it moves down, and the box grows to hold them. Run once the
// platform has laid the box out, which on some platforms is only after it was dressed.
void FitMessageBoxTexts(HWND box);

// Every direct "Static" child of box that is not registered yet, into record skinIndex.
void RegisterMessageBoxStatics(int skinIndex, HWND box);

LRESULT CALLBACK MessageBoxStaticProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace lumbra
