/*
 * Finds list and header elements in the skin table by record index and element number, or from a
 * window through its two number properties.
 */
#include "controls/list/list_entry.h"

#include "skin/skin_table.h"
#include "skin/window_properties.h"

namespace lumbra {

ListEntry* ListAt(int skinIndex, int number) {
    const SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    // The dynamic_cast gives null when the element at number is of another type.
    return record ? dynamic_cast<ListEntry*>(record->lists.At(number)) : nullptr;
}

HeaderEntry* HeaderAt(int skinIndex, int number) {
    const SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    return record ? dynamic_cast<HeaderEntry*>(record->headers.At(number)) : nullptr;
}

ListEntry* ListOf(HWND window) {
    ListEntry* entry = ListAt(NumberProperty(window, kPropOwnerIndex), NumberProperty(window, kPropSkinIndex));
    // An entry found through the properties counts only when it belongs to this very window.
    return entry && entry->window == window ? entry : nullptr;
}

HeaderEntry* HeaderOf(HWND window) {
    HeaderEntry* entry = HeaderAt(NumberProperty(window, kPropOwnerIndex), NumberProperty(window, kPropSkinIndex));
    return entry && entry->window == window ? entry : nullptr;
}

}  // namespace lumbra
