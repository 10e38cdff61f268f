/*
 * Builds a trackbar, progress bar or up-down element from a control's window style and appends it
 * to one skin record, then subclasses the control. Each public entry point passes one shared
 * Register routine four things: a member pointer to its class's array in SkinWindowRecord, its
 * element builder and its window procedure. Register does nothing when skinning of child controls
 * is off, when the record or window is missing, or when the control is already in that array.
 */
#include "controls/range/range_registration.h"

#include "controls/range/range_entries.h"
#include "controls/range/range_window_procs.h"
#include "skin/child_windows.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"

#include <commctrl.h>

#include <memory>

namespace lumbra {
namespace {

bool Has(LONG_PTR style, LONG_PTR bits) { return (style & bits) == bits; }

// The checks run in this order, so TBS_NOTICKS wins over every other bit and TBS_TOP wins over
// TBS_BOTH. With none of them set, the ticks sit below.
int TickSideOf(LONG_PTR style) {
    if (Has(style, TBS_NOTICKS)) return kNoTicks;
    if (Has(style, TBS_TOP)) return kTicksAbove;
    if (Has(style, TBS_BOTH)) return kTicksBoth;
    return kTicksBelow;
}

std::unique_ptr<ControlElement> TrackbarElement(LONG_PTR style) {
    auto entry = std::make_unique<TrackbarEntry>();
    entry->vertical = Has(style, TBS_VERT);
    entry->tickSide = TickSideOf(style);
    entry->selectionRange = Has(style, TBS_ENABLESELRANGE);
    return entry;
}

std::unique_ptr<ControlElement> ProgressElement(LONG_PTR style) {
    auto entry = std::make_unique<ProgressEntry>();
    entry->vertical = Has(style, PBS_VERTICAL);
    return entry;
}

std::unique_ptr<ControlElement> UpDownElement(LONG_PTR style) {
    auto entry = std::make_unique<UpDownEntry>();
    entry->horizontal = Has(style, UDS_HORZ);
    return entry;
}

using MakeElement = std::unique_ptr<ControlElement> (*)(LONG_PTR style);

// Appends the control's element to the array and hands the control to procedure.
void Register(int skinIndex, HWND control, ControlArray SkinWindowRecord::*array, MakeElement make, WNDPROC procedure) {
    if (!Skin().skinChildControls) return;
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    // A nonzero Find means the control is already in this array, so a repeated registration leaves
    // both the array and the control's procedure untouched.
    if (!record || !IsWindow(control) || (record->*array).Find(control) != 0) return;
    // The element's orientation and tick flags are read from the style only here, once, at
    // registration.
    ControlElement& entry = (record->*array).Append(make(GetWindowLongPtrW(control, GWL_STYLE)));
    entry.window = control;
    // The array's size after appending is handed over as the new element's number, so the first
    // element registered in an array gets 1.
    SubclassControl(entry, procedure, (record->*array).Size(), skinIndex);
}

}  // namespace

void RegisterTrackbar(int skinIndex, HWND control) {
    Register(skinIndex, control, &SkinWindowRecord::trackbars, TrackbarElement, TrackbarWindowProc);
}

void RegisterProgressBar(int skinIndex, HWND control) {
    Register(skinIndex, control, &SkinWindowRecord::progressBars, ProgressElement, ProgressWindowProc);
}

void RegisterUpDown(int skinIndex, HWND control) {
    Register(skinIndex, control, &SkinWindowRecord::upDowns, UpDownElement, UpDownWindowProc);
}

}  // namespace lumbra
