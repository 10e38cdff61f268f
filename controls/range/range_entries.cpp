/*
 * Looks up trackbar, progress and up-down elements in the skin table. An owner index picks a
 * SkinWindowRecord, a member pointer picks one of its arrays, and a position picks the element,
 * whose dynamic type must match. The window-based lookups read both indices from the window's
 * properties. They also require the element found to belong to that same window.
 */
#include "controls/range/range_entries.h"

#include "skin/skin_table.h"
#include "skin/window_properties.h"

namespace lumbra {
namespace {

template <typename Entry>
Entry* EntryAt(ControlArray SkinWindowRecord::*array, int owner, int position) {
    const SkinWindowRecord* record = TheSkinTable().At(owner);
    // The result is nullptr when there is no record, no element at that position, or an element of
    // another kind.
    return record ? dynamic_cast<Entry*>((record->*array).At(position)) : nullptr;
}

template <typename Entry>
Entry* EntryOf(ControlArray SkinWindowRecord::*array, HWND window) {
    Entry* entry =
        EntryAt<Entry>(array, NumberProperty(window, kPropOwnerIndex), NumberProperty(window, kPropSkinIndex));
    // Rejects a window whose properties name an element that is registered for a different window.
    return entry && entry->window == window ? entry : nullptr;
}

}  // namespace

TrackbarEntry* TrackbarAt(int owner, int position) {
    return EntryAt<TrackbarEntry>(&SkinWindowRecord::trackbars, owner, position);
}
ProgressEntry* ProgressBarAt(int owner, int position) {
    return EntryAt<ProgressEntry>(&SkinWindowRecord::progressBars, owner, position);
}
UpDownEntry* UpDownAt(int owner, int position) {
    return EntryAt<UpDownEntry>(&SkinWindowRecord::upDowns, owner, position);
}

TrackbarEntry* TrackbarOf(HWND window) { return EntryOf<TrackbarEntry>(&SkinWindowRecord::trackbars, window); }
ProgressEntry* ProgressBarOf(HWND window) {
    return EntryOf<ProgressEntry>(&SkinWindowRecord::progressBars, window);
}
UpDownEntry* UpDownOf(HWND window) { return EntryOf<UpDownEntry>(&SkinWindowRecord::upDowns, window); }

}  // namespace lumbra
