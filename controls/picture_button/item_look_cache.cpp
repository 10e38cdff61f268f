/*
 * Keeps painted item looks as rows of 32-bit pixels copied out of a buffer surface, and copies
 * them back on request. Each look is keyed by item, highlight alpha, pressed and selected state
 * and the rectangle after clipping. Keep and Show both clip to the surface first, so they match
 * only for the same clipped rectangle. The list is searched linearly, and once it holds kMaxLooks
 * entries the oldest is dropped.
 */
#include "controls/picture_button/item_look_cache.h"

#include "controls/picture_button/picture_item_painter.h"

#include <algorithm>
#include <cstring>

namespace lumbra {
namespace {

// Two items passed back and forth take eighteen looks; a long strip swept by the mouse would
// otherwise keep a look for every alpha of every item.
constexpr size_t kMaxLooks = 48;

// rect inside the surface, empty when it lies outside.
RECT Inside(const BufferSurface& surface, const RECT& rect) {
    // Clips rect to 0 … Width, 0 … Height; for example, {-4, 2, 30, 20} on a 24 × 16 surface
    // becomes {0, 2, 24, 16}.
    const RECT inside{std::max(rect.left, 0L), std::max(rect.top, 0L),
                      std::min(rect.right, static_cast<LONG>(surface.Width())),
                      std::min(rect.bottom, static_cast<LONG>(surface.Height()))};
    if (inside.right <= inside.left || inside.bottom <= inside.top) return RECT{};
    return inside;
}

// Rows are taken as packed: row y starts y × Width pixels into the bits, with no padding.
std::uint32_t* Row(const BufferSurface& surface, LONG x, LONG y) {
    return static_cast<std::uint32_t*>(surface.Bits()) + static_cast<size_t>(y) * surface.Width() + x;
}

}  // namespace

bool ItemLookCache::Key::operator==(const Key& other) const {
    return item == other.item && hotAlpha == other.hotAlpha && pressed == other.pressed &&
           selected == other.selected && EqualRect(&rect, &other.rect);
}

ItemLookCache::Key ItemLookCache::KeyOf(int item, bool selected, const ItemLook& look, const RECT& rect) {
    // A look without hotAlpha keys as -1, the value Key uses for no highlight.
    return Key{item, look.hotAlpha.value_or(-1), look.pressed, selected, rect};
}

const ItemLookCache::Look* ItemLookCache::Find(const Key& key) const {
    const auto found = std::find_if(looks_.begin(), looks_.end(), [&](const Look& kept) { return kept.key == key; });
    return found == looks_.end() ? nullptr : &*found;
}

bool ItemLookCache::Show(int item, bool selected, const ItemLook& look, const BufferSurface& surface,
                         const RECT& rect) const {
    const RECT inside = Inside(surface, rect);
    const Look* kept = Find(KeyOf(item, selected, look, inside));
    if (!kept || !surface.Bits() || IsRectEmpty(&inside)) return false;
    const LONG width = inside.right - inside.left;
    // GdiFlush lets pending GDI drawing reach the bits before they are written directly.
    GdiFlush();
    const std::uint32_t* from = kept->pixels.data();
    for (LONG y = inside.top; y < inside.bottom; ++y, from += width) {
        std::memcpy(Row(surface, inside.left, y), from, static_cast<size_t>(width) * sizeof *from);
    }
    return true;
}

void ItemLookCache::Keep(int item, bool selected, const ItemLook& look, const BufferSurface& surface,
                         const RECT& rect) {
    const RECT inside = Inside(surface, rect);
    const Key key = KeyOf(item, selected, look, inside);
    if (!surface.Bits() || IsRectEmpty(&inside) || Find(key)) return;
    // Show never reorders the list, so the front is the look kept earliest, not the one used
    // least.
    if (looks_.size() >= kMaxLooks) looks_.erase(looks_.begin());
    const LONG width = inside.right - inside.left;
    Look& kept = looks_.emplace_back(Look{key, {}});
    kept.pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(inside.bottom - inside.top));
    GdiFlush();
    for (LONG y = inside.top; y < inside.bottom; ++y) {
        const std::uint32_t* row = Row(surface, inside.left, y);
        kept.pixels.insert(kept.pixels.end(), row, row + width);
    }
}

}  // namespace lumbra
