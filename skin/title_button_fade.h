#pragma once
// The hover look of the title buttons. A button fades in over eight ticks of 20 ms when the mouse
// comes onto it and fades out the same way when the mouse goes; one timer per window, whose id is
// the window itself, runs while the mouse is in the button band or a fade-out is unfinished.
#include <windows.h>

namespace lumbra {

inline UINT_PTR FadeTimerId(HWND window) { return reinterpret_cast<UINT_PTR>(window); }

// On a mouse move at point (client coordinates) over window skinIndex.
void TrackTitleButtonHover(int skinIndex, POINT point);
// On each tick of the window's fade timer.
void StepTitleButtonFade(int skinIndex);
// When the mouse has left the window: the hot button fades out.
void FadeOutOnLeave(int skinIndex);
// Repaints one title button on the screen; nothing before the frame's first paint or for a
// number that is not one of the window's buttons.
void RepaintTitleButton(int skinIndex, int button, bool pressed, int hoverAlpha);

}  // namespace lumbra
