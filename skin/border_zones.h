#pragma once
// The parts of a resizable skinned window's border that the mouse resizes it by.
#include <windows.h>

#include <optional>

namespace lumbra {

struct BorderZone {
    const wchar_t* cursor;  // system cursor id
    UINT dragCommand;       // WM_SYSCOMMAND that starts the system's sizing loop from this zone
};

// The first zone, in the order left, right, top, bottom and the four corners, that point lies in
// on a client area of client.cx × client.cy with border width border; none outside them all.
std::optional<BorderZone> FindBorderZone(POINT point, SIZE client, int border);

}  // namespace lumbra
