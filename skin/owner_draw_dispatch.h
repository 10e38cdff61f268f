#pragma once
// Owner-drawn buttons of skinned windows, containers and message boxes go to their painters.
#include <windows.h>

namespace lumbra {

// Paints item when it is a registered skinned button; anything else is left to the caller.
void DispatchOwnerDraw(const DRAWITEMSTRUCT& item);

}  // namespace lumbra
