/*
 * Keeps one top-down bitmap selected into a memory DC, together with the key it was painted from.
 * Keep copies a new look in, reallocating only when the size changes. PresentIfSame copies the
 * look back only for an equal key. Any failure or unusable key drops everything, so a kept picture
 * never sits beside a key it was not painted from.
 */
#include "controls/scroll/kept_bar_look.h"

#include "skin/buffer_surface.h"

#include <utility>

namespace lumbra {

bool KeptBarLook::PresentIfSame(const BarLookKey& key, HDC target) const {
    // A dropped look has its key reset to an empty background, so this check alone rules it out.
    if (!dc_ || !target || key.background.empty() || !(key == key_)) return false;
    return BitBlt(target, 0, 0, key.width, key.height, dc_, 0, 0, SRCCOPY) != FALSE;
}

void KeptBarLook::Keep(BarLookKey key, HDC source) {
    // An unreadable background cannot be recognised again: nothing is kept.
    if (key.background.empty() || key.width <= 0 || key.height <= 0 || !source) {
        Drop();
        return;
    }
    // The bitmap and DC are reused while the size stays the same. Only the first keep or a change
    // of size reallocates them.
    if (!dc_ || key.width != key_.width || key.height != key_.height) {
        Drop();
        bitmap_ = CreateTopDownDib(key.width, key.height);
        dc_ = bitmap_ ? CreateCompatibleDC(nullptr) : nullptr;
        if (!dc_) {
            Drop();
            return;
        }
        // The DC's original object is remembered so that Drop can select it back before deleting
        // the DC.
        replaced_ = SelectObject(dc_, bitmap_);
    }
    if (!BitBlt(dc_, 0, 0, key.width, key.height, source, 0, 0, SRCCOPY)) {
        Drop();
        return;
    }
    // The key is stored only after the copy succeeds.
    key_ = std::move(key);
}

void KeptBarLook::Drop() {
    if (dc_) {
        if (replaced_) SelectObject(dc_, replaced_);
        DeleteDC(dc_);
    }
    if (bitmap_) DeleteObject(bitmap_);
    dc_ = nullptr;
    bitmap_ = nullptr;
    replaced_ = nullptr;
    key_ = BarLookKey{};
}

}  // namespace lumbra
