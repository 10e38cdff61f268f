#pragma once
// The painted looks of a strip's items, kept as the pixels of their paint rectangles. The hover
// fade shows an item at the same eight alphas each time the mouse passes, and painting one look
// costs Wine's drawing library many times what copying it does. The owner forgets the looks
// whenever what lies under the items or the items themselves change.
#include "skin/buffer_surface.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace lumbra {

struct ItemLook;

class ItemLookCache {
public:
    // Copies the kept look of item into rect of surface; false when that look is not kept.
    bool Show(int item, bool selected, const ItemLook& look, const BufferSurface& surface, const RECT& rect) const;
    // Keeps what rect of surface holds as that look of item.
    void Keep(int item, bool selected, const ItemLook& look, const BufferSurface& surface, const RECT& rect);
    void Clear() { looks_.clear(); }

private:
    struct Key {
        int item = 0;
        int hotAlpha = -1;  // -1: no highlight
        bool pressed = false;
        bool selected = false;
        RECT rect{};
        bool operator==(const Key& other) const;
    };
    struct Look {
        Key key;
        std::vector<std::uint32_t> pixels;  // rect's rows, top first
    };

    static Key KeyOf(int item, bool selected, const ItemLook& look, const RECT& rect);
    const Look* Find(const Key& key) const;

    std::vector<Look> looks_;  // oldest first
};

}  // namespace lumbra
