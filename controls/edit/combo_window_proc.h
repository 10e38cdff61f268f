#pragma once
// The procedure of a skinned combo box: the skin paints all of it but the holes where its
// children show, and in translucent-control mode hands its edit child the skinned background.
#include <windows.h>

namespace lumbra {

LRESULT CALLBACK ComboWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The pointer is over the combo box or its edit (under), which takes the mouse over most of the
// box: the hot look, painted once per entering.
void ShowComboHot(HWND comboBox, HWND under);
// The pointer left the combo box or its edit.
void EndComboHot(HWND comboBox);

}  // namespace lumbra
