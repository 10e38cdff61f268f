#pragma once
// Child windows of a skinned window that hold controls of their own (group boxes, tab controls,
// toolbars with children, panels handed in by the application): registering one skins the
// controls inside it and, when it fills its children, paints it over the skinned background.
#include "skin/skin_record.h"

#include <windows.h>

#include <optional>

namespace lumbra {

// Registers window as a container of its skinned top-level window and registers the controls
// among its direct children. fillsChildren (default true): the container is painted here and
// its fill lies behind its controls too; fillColour 0: no fill; fillAlpha defaults to 255;
// outlined (default false): a plain container gets the two-tone rounded frame. Returns the
// container's 1-based position, the existing one when it was registered already, or 0 when
// window has no skinned ancestor (then nothing changes).
int RegisterContainer(HWND window, std::optional<bool> fillsChildren = std::nullopt, COLORREF fillColour = 0,
                      std::optional<BYTE> fillAlpha = std::nullopt, std::optional<bool> outlined = std::nullopt);

// "Button" of the group-box type.
bool IsGroupBox(HWND window);

// Container position of record owner, nullptr outside the array.
ContainerElement* ContainerAt(int owner, int position);

}  // namespace lumbra
