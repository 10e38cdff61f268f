#pragma once
// The hover highlight of a picture-button strip: the item under the mouse fades in over eight
// 20 ms steps (alpha 20 … 160), the item losing it fades out from where it got to. The timer
// runs only while a fade does.
#include "controls/picture_button/picture_button_record.h"

#include <windows.h>

namespace lumbra {

UINT_PTR HoverTimerId(HWND window);

void OnStripMouseMove(PictureButtonRecord& record, POINT point);
void OnStripMouseHover(PictureButtonRecord& record);
void OnStripHoverTick(PictureButtonRecord& record);
void OnStripMouseLeave(PictureButtonRecord& record);
// Shows item fully highlighted and counts its fade-in as done.
void ShowItemHot(PictureButtonRecord& record, int item);
void StopHoverTimer(PictureButtonRecord& record);

}  // namespace lumbra
