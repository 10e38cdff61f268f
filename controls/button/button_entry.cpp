/*
 * Looks up button elements in the skin table by owner record and 1-based number.
 */
#include "controls/button/button_entry.h"

#include "skin/skin_table.h"
#include "skin/window_properties.h"

namespace lumbra {

ButtonEntry* ButtonAt(int skinIndex, int number) {
    const SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    // The dynamic_cast yields nullptr for an element that is not a ButtonEntry.
    return record ? dynamic_cast<ButtonEntry*>(record->buttons.At(number)) : nullptr;
}

ButtonEntry* ButtonOf(HWND window) {
    ButtonEntry* entry = ButtonAt(NumberProperty(window, kPropOwnerIndex), NumberProperty(window, kPropSkinIndex));
    // The window's stored numbers may name another window's element, so the element's window is
    // checked.
    return entry && entry->window == window ? entry : nullptr;
}

int FindButtonEntry(int skinIndex, HWND window) {
    const SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    return record ? record->buttons.Find(window) : 0;
}

}  // namespace lumbra
