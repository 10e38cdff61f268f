#pragma once
// The procedure that every skinned top-level window runs: paints from the back buffer, drags
// and resizes, animates and runs the title buttons, answers translucent controls, tears down.
#include "skin/skin_record.h"

#include <windows.h>

#include <span>

namespace lumbra {

LRESULT CALLBACK SkinnedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void RunTitleButton(int skinIndex, int button);
void CallHandler(SkinHandler handler, std::span<const std::int32_t> arguments);

bool HitTitleButtonBand(int skinIndex, POINT point);
int HitTitleButton(int skinIndex, int x, int y);
int HitStatusCell(int skinIndex, int x, int y);
int FindMaximizeButton(int skinIndex);
void SetBorderCursor(int skinIndex, POINT point, const RECT& client);
void StartDragOrResize(int skinIndex, POINT point, const RECT& client);
void LayoutDockedPanels(int skinIndex);
// Releases a destroyed window's skin state and takes its record out of the table.
void TearDownSkin(HWND window);
void FlushWorkingSet();

}  // namespace lumbra
