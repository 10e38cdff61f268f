/*
 * Keeps the hover note on a control's owner record. NoteMouseOver asks for a leave notice and
 * records the control under the mouse. HotLookShows compares that with the control last painted
 * hot, and NoteHotLookShown marks it painted. NoteMouseLeft clears the painted control, so the
 * next entry repaints.
 */
#include "controls/common/hover_tracking.h"

#include "skin/skin_table.h"
#include "skin/window_properties.h"

namespace lumbra {

SkinWindowRecord* NoteMouseOver(HWND control, HWND under) {
    // The leave notice is asked of the child when one is given, else of the control itself.
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, under ? under : control, 0};
    TrackMouseEvent(&track);
    SkinWindowRecord* record = TheSkinTable().OwnerRecordOf(control, kPropOwnerIndex);
    // The control is identified by its skin-index property, not by its handle.
    if (record) record->controlUnderMouse = NumberProperty(control, kPropSkinIndex);
    return record;
}

bool HotLookShows(const SkinWindowRecord& record, HoverKind kind) {
    // Both the control and the kind must match; a control that was hot in another kind is
    // repainted.
    return record.hoverControl == record.controlUnderMouse && record.hoverKind == kind;
}

void NoteHotLookShown(SkinWindowRecord& record, HoverKind kind) {
    record.hoverControl = record.controlUnderMouse;
    record.hoverKind = kind;
}

void NoteMouseLeft(HWND control) {
    // Zero stands for no control, so HotLookShows is false until the next NoteHotLookShown.
    if (SkinWindowRecord* record = TheSkinTable().OwnerRecordOf(control, kPropOwnerIndex)) record->hoverControl = 0;
}

}  // namespace lumbra
