#pragma once
// The two soft layers of an item's looks, the dark rim around the cell and the glow at its
// bottom, painted once per cell size with their centre at full alpha and then drawn at any
// alpha by scaling theirs. Their path-gradient fills cost Wine several milliseconds each, too
// much for a 20 ms step of the hover fade that draws up to three of them.
#include "draw/bitmap_object.h"

#include <cstdint>

namespace lumbra {

class GraphicsObject;

class ItemLayers {
public:
    // The rim outside the cell's rounded outline, widest below it: a path gradient from
    // black at alpha towards transparent white.
    void DrawRim(GraphicsObject& graphics, int x, int y, int cellWidth, int cellHeight, std::uint8_t alpha);
    // The glow rising from the cell's bottom edge: white at alpha towards transparent.
    void DrawGlow(GraphicsObject& graphics, int x, int y, int cellWidth, int cellHeight, std::uint8_t alpha);

private:
    bool Prepare(int cellWidth, int cellHeight);

    BitmapObject rim_, glow_;
    int cellWidth_ = 0, cellHeight_ = 0;
};

}  // namespace lumbra
