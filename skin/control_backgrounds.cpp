#include "skin/control_backgrounds.h"

#include "skin/window_properties.h"

#include <algorithm>

namespace lumbra {

void ControlBackgrounds::Hand(HWND control, HBRUSH brush, HBITMAP bitmap) {
    SetPropW(control, kPropBackgroundBrush, brush);
    SetPropW(control, kPropBackgroundBitmap, bitmap);
    auto entry = std::find_if(entries_.begin(), entries_.end(), [control](const Entry& e) { return e.control == control; });
    if (entry == entries_.end()) {
        entries_.push_back({control, GdiObject<HBRUSH>(brush), ScopedBitmap(bitmap)});
        return;
    }
    entry->brush.Reset(brush);
    entry->bitmap.Reset(bitmap);
}

void ControlBackgrounds::HandNullBrush(HWND control) {
    Hand(control, nullptr, nullptr);
    SetPropW(control, kPropBackgroundBrush, GetStockObject(NULL_BRUSH));
}

void ControlBackgrounds::Drop(HWND control) {
    RemovePropW(control, kPropBackgroundBrush);
    RemovePropW(control, kPropBackgroundBitmap);
    std::erase_if(entries_, [control](const Entry& e) { return e.control == control; });
}

}  // namespace lumbra
