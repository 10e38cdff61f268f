#pragma once
// The six 118 × 120 tiles: a white figure on a coloured rounded square. The navigation buttons
// and the button decorations show them.
#include "draw/byte_buffer.h"

namespace lumbra {

enum class TilePicture {
    kHouse,        // on red
    kStar,         // on gold
    kDrop,         // on blue
    kCheckMark,    // on green
    kLoudspeaker,  // on grey
    kClipboard,    // on teal
};

// A copy of the tile's PNG bytes; empty when the resource is missing.
ByteBuffer TilePictureBytes(TilePicture tile);

}  // namespace lumbra
