#pragma once
// The element of a registered button in its owner record's `buttons` array, and how buttons
// and painters find it.
#include "draw/byte_buffer.h"
#include "skin/control_array.h"
#include "skin/kept_look.h"
#include "skin/tooltip_object.h"

#include <windows.h>

#include <string>

namespace lumbra {

enum ButtonKind { kPushButton = 0, kDecoratedButton = 1, kRadioButton = 4, kCheckBox = 5 };

struct ButtonEntry : ControlElement {
    int kind = kPushButton;
    ByteBuffer picture;            // decorated buttons: PNG or JPEG of the decoration
    bool pictureBeside = false;    // decorated buttons: picture left of the caption, not above it
    std::wstring caption;
    bool focused = false;
    bool checkedAtRegistration = false;
    HWND ownerWindow = nullptr;    // check boxes and radio buttons: the parent they were registered with
    TooltipObject tooltip;
    std::wstring fontFace;
    int fontSize = 0;              // em size in pixels
    int fontStyle = 0;             // 1 bold, 2 italic, 4 underline, 8 strikeout
    bool pressed = false;          // the left mouse button went down on it and is not up yet
    KeptLook look;                 // push and decorated buttons: the last paint
};

// Element number of record skinIndex's buttons, nullptr when there is none.
ButtonEntry* ButtonAt(int skinIndex, int number);
// The element of a registered button, through its "Hw_FuID" and "Hw_lbID"; nullptr for any
// other window.
ButtonEntry* ButtonOf(HWND window);
// 1-based position of window among record skinIndex's buttons, 0 when absent.
int FindButtonEntry(int skinIndex, HWND window);

}  // namespace lumbra
