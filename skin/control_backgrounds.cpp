/*
 * Keeps one entry per control with its brush, bitmap and the fingerprint they were made from.
 * BrushFor reuses an entry's brush while the fingerprint matches; otherwise it makes a new pair,
 * which Hand puts in the control's properties and Keep stores in place of the old pair.
 * HandNullBrush records an entry with no brush, so later calls set no properties. Drop clears the
 * properties and removes the entry.
 */
#include "skin/control_backgrounds.h"

#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <algorithm>
#include <utility>

namespace lumbra {

ControlBackgrounds::Entry* ControlBackgrounds::Find(HWND control) {
    auto entry = std::find_if(entries_.begin(), entries_.end(), [control](const Entry& e) { return e.control == control; });
    return entry == entries_.end() ? nullptr : &*entry;
}

HBRUSH ControlBackgrounds::BrushFor(HWND control, std::vector<std::uint32_t> fingerprint, HBITMAP (*make)(HWND)) {
    // An entry left by HandNullBrush has no brush, so it never matches here and a real brush gets
    // made.
    if (const Entry* kept = Find(control); kept && kept->brush && !fingerprint.empty() && kept->fingerprint == fingerprint) {
        return kept->brush.Get();
    }
    const HBITMAP bitmap = make(control);
    const HBRUSH brush = bitmap ? CreatePatternBrush(bitmap) : nullptr;
    if (!brush) {
        // Nothing owns the new bitmap yet, so it is deleted here; the control's kept pair stays as
        // it was.
        if (bitmap) DeleteObject(bitmap);
        return nullptr;
    }
    Hand(control, brush, bitmap);
    // Keep has just cleared the fingerprint, so it is stored afterwards; Find cannot return null,
    // because Keep has just added or updated the entry.
    Find(control)->fingerprint = std::move(fingerprint);
    return brush;
}

void ControlBackgrounds::Hand(HWND control, HBRUSH brush, HBITMAP bitmap) {
    SetEngineProperty(control, kPropBackgroundBrush, brush);
    SetEngineProperty(control, kPropBackgroundBitmap, bitmap);
    Keep(control, brush, bitmap);
}

void ControlBackgrounds::HandNullBrush(HWND control) {
    // An entry without a brush is one that was handed the null brush: only this hands nothing.
    if (const Entry* kept = Find(control); kept && !kept->brush) return;
    SetEngineProperty(control, kPropBackgroundBrush, GetStockObject(NULL_BRUSH));
    SetEngineProperty(control, kPropBackgroundBitmap, nullptr);
    Keep(control, nullptr, nullptr);
}

void ControlBackgrounds::Keep(HWND control, HBRUSH brush, HBITMAP bitmap) {
    Entry* entry = Find(control);
    if (!entry) {
        entries_.push_back({control, GdiObject<HBRUSH>(brush), ScopedBitmap(bitmap), {}});
        return;
    }
    // The fingerprint is cleared so that a description of the old pair can never match the new
    // one.
    entry->brush.Reset(brush);
    entry->bitmap.Reset(bitmap);
    entry->fingerprint.clear();
}

void ControlBackgrounds::Drop(HWND control) {
    RemoveEngineProperty(control, kPropBackgroundBrush);
    RemoveEngineProperty(control, kPropBackgroundBitmap);
    // Any entry for control is removed; Keep never adds more than one.
    std::erase_if(entries_, [control](const Entry& e) { return e.control == control; });
}

}  // namespace lumbra
