#pragma once
// The elements of registered list controls and headers in their owner record's `lists` and
// `headers` arrays, and how procedures and painters find them.
#include "skin/kept_look.h"
#include "controls/scroll/scroll_overlay.h"

#include <windows.h>

#include <string>
#include <vector>

namespace lumbra {

enum class ListClass { kNone, kListBox, kComboList, kListView, kTreeView, kPicker };

// Address and date pickers have no simulated scroll bars: their overlays stay null.
struct ListEntry : ScrollingElement {
    ListClass kind = ListClass::kNone;
    bool focused = false;
    bool hot = false;
    bool keyScrolling = false;  // an arrow key is held down in the control
    bool groundInPaint = false; // a picker's paint under way lays its ground itself
    KeptLook frameLook;         // the frame's last paint
    std::vector<HWND> fields;   // an address control's edit fields, which it never changes
};

// The header does not own its image list (a list view's header shows the list view's), so the
// skin reads it when it paints and never releases it.
struct HeaderEntry : ControlElement {
    bool hot = false;
    int hotItem = 0;         // 1-based item under the mouse, 0 none
    int paintedHotItem = 0;  // the hot item last painted, 0 none
    bool hasButtons = false; // HDS_BUTTONS: items look and act like buttons
    int pressedItem = 0;     // 1-based item the left button went down on, 0 none
    bool pressing = false;
    std::wstring fontFace;   // empty: item texts are not drawn
    int fontStyle = 0;
    int fontSize = 0;        // em size in pixels
    KeptLook look;           // the items' last paint
};

ListEntry* ListAt(int skinIndex, int number);
HeaderEntry* HeaderAt(int skinIndex, int number);
// The element of a registered control, through its "Hw_FuID" and "Hw_lbID"; nullptr for any
// other window.
ListEntry* ListOf(HWND window);
HeaderEntry* HeaderOf(HWND window);

}  // namespace lumbra
