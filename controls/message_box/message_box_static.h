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

// The element of a registered static control, nullptr for any other window.
StaticEntry* StaticEntryOf(HWND control);

// Every direct "Static" child of box that is not registered yet, into record skinIndex.
void RegisterMessageBoxStatics(int skinIndex, HWND box);

LRESULT CALLBACK MessageBoxStaticProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace lumbra
