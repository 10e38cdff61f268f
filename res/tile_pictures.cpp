/*
 * Maps each tile to its embedded PNG resource and returns a copy of the bytes.
 */
#include "res/tile_pictures.h"

#include "res/embedded_pictures.h"
#include "res/resource_ids.h"

namespace lumbra {

ByteBuffer TilePictureBytes(TilePicture tile) {
    // Kept in the order of the TilePicture enumerators, because the enum's value indexes this
    // array directly.
    static constexpr int kResources[] = {IDR_TILE_HOUSE_PNG,     IDR_TILE_STAR_PNG,        IDR_TILE_DROP_PNG,
                                         IDR_TILE_CHECK_MARK_PNG, IDR_TILE_LOUDSPEAKER_PNG, IDR_TILE_CLIPBOARD_PNG};
    const auto bytes = EmbeddedPicture(kResources[static_cast<int>(tile)]);
    return ByteBuffer(bytes.begin(), bytes.end());
}

}  // namespace lumbra
