#pragma once
// The procedure of a skinned edit box: its painted frame, its simulated scroll bars kept over
// the native ones, and in translucent-control mode the skinned background behind its text.
#include <windows.h>

namespace lumbra {

LRESULT CALLBACK EditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Repaints the simulated bars that the edit's style shows.
void RepaintEditScrollBars(HWND edit);

}  // namespace lumbra
