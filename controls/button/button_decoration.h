#pragma once
// Making a push button of a skinned window a decorated picture button with a tooltip.
#include "draw/byte_buffer.h"

#include <windows.h>

#include <string>

namespace lumbra {

// Registers button (or updates its element when it is registered already) as a decorated button
// showing picture, beside its caption when pictureBeside is not 0, and tipText as its tooltip;
// an empty tip leaves the tooltip as it is. False, changing nothing, when no ancestor of button
// is a skinned window.
bool DecorateButton(HWND button, const ByteBuffer& picture, int pictureBeside, const std::wstring& tipText);

}  // namespace lumbra
