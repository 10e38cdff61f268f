#pragma once
// Translucent child controls repaint over their background after notifications that the control
// answers by drawing only part of itself.
#include <windows.h>

namespace lumbra {

// On WM_COMMAND from a child control (lParam) with its notification in the high word of wParam.
void RefreshControlAfterCommand(WPARAM wParam, LPARAM lParam);
// On WM_NOTIFY: a tree view that opens or closes an item repaints whole over its background.
void RefreshControlAfterNotify(LPARAM lParam);

}  // namespace lumbra
