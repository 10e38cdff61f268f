#pragma once
// The elements of registered trackbars, progress bars and up-down controls in their owner
// record's arrays, and how procedures and painters find them.
#include "skin/control_array.h"

#include <windows.h>

namespace lumbra {

// Where a trackbar's ticks are: its dot sits a little higher or lower accordingly.
enum TickSide { kTicksAbove = 0, kTicksBelow = 1, kTicksBoth = 2, kNoTicks = 3 };

struct TrackbarEntry : ControlElement {
    bool vertical = false;
    int tickSide = kTicksBelow;
    bool hot = false;             // the mouse is over it
    bool selectionRange = false;  // it shows a selection
};

struct ProgressEntry : ControlElement {
    bool vertical = false;
};

struct UpDownEntry : ControlElement {
    bool hot = false;
    int hotPart = 0;       // the half under the mouse at the last hot repaint: 0 first, 1 second
    bool pressed = false;  // the left button went down on it and is not up yet
    bool horizontal = false;
    LPARAM lastPoint = 0;  // client point of the last press, release or move without a press
};

// Element position of record owner's array, nullptr when there is none.
TrackbarEntry* TrackbarAt(int owner, int position);
ProgressEntry* ProgressBarAt(int owner, int position);
UpDownEntry* UpDownAt(int owner, int position);

// The element of a registered control through its "Hw_FuID" and "Hw_lbID"; nullptr for any
// other window.
TrackbarEntry* TrackbarOf(HWND window);
ProgressEntry* ProgressBarOf(HWND window);
UpDownEntry* UpDownOf(HWND window);

}  // namespace lumbra
