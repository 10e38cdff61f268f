#pragma once
// The elements of registered edit boxes and combo boxes in their owner record's `edits` and
// `comboBoxes`, and how their procedures find them.
#include "controls/scroll/scroll_overlay.h"
#include "skin/control_array.h"

#include <windows.h>

namespace lumbra {

// Also the edit child of a combo box in translucent-control mode; that one never has overlays.
struct EditEntry : ScrollingElement {
    bool focused = false;
    bool pressed = false;  // a selection is being dragged
    KeptLook frameLook;    // the frame's last paint
};

struct ComboEntry : ControlElement {
    bool focused = false;
    KeptLook look;                 // the box's last paint
    bool unpainted = false;        // its paint has begun and no frame paint has painted it yet
};

// The element of a registered edit or combo box, through its "Hw_FuID" and "Hw_lbID"; nullptr
// for any other window.
EditEntry* EditOf(HWND window);
ComboEntry* ComboOf(HWND window);

}  // namespace lumbra
