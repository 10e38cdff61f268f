/*
 * Finds the element of a registered edit or combo box. One window property gives the owner's
 * record, another the element's place in the record's list. EntryOf accepts the element only when
 * it has the requested type and belongs to this very window, and gives nullptr otherwise.
 */
#include "controls/edit/edit_entry.h"

#include "skin/skin_table.h"
#include "skin/window_properties.h"

namespace lumbra {
namespace {

template <typename Entry>
Entry* EntryOf(HWND window, ControlArray SkinWindowRecord::*array) {
    const SkinWindowRecord* record = TheSkinTable().OwnerRecordOf(window, kPropOwnerIndex);
    if (!record) return nullptr;
    auto* entry = dynamic_cast<Entry*>((record->*array).At(NumberProperty(window, kPropSkinIndex)));
    return entry && entry->window == window ? entry : nullptr;
}

}  // namespace

EditEntry* EditOf(HWND window) { return EntryOf<EditEntry>(window, &SkinWindowRecord::edits); }

ComboEntry* ComboOf(HWND window) { return EntryOf<ComboEntry>(window, &SkinWindowRecord::comboBoxes); }

}  // namespace lumbra
