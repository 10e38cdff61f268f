#pragma once
// The element of a registered toolbar in its owner record's `toolbars` array.
#include "controls/container/toolbar_kept_icons.h"
#include "skin/control_array.h"

#include <windows.h>

#include <string>

namespace lumbra {

struct ToolbarEntry : ControlElement {
    std::wstring fontFace;   // "宋体" when the toolbar's font has none the drawing library can use
    int fontSize = 12;
    int fontStyle = 0;
    KeptToolbarIcons icons;  // of the buttons' pictures, while the image list stays as it is
};

// The element of a registered toolbar, through its "Kj_FuID" and "Kj_lbID"; nullptr for any
// other window.
ToolbarEntry* ToolbarOf(HWND toolbar);

}  // namespace lumbra
