/*
 * Turns an embedded picture into a GDI bitmap. A fully opaque picture that decodes directly is
 * copied as is into a top-down DIB; any other goes through BitmapObject, whose bitmap is asked for
 * with opaque white.
 */
#include "app/embedded_bitmap.h"

#include "draw/bitmap_object.h"
#include "res/embedded_pictures.h"
#include "skin/buffer_surface.h"
#include "skin/direct_decode.h"

#include <algorithm>
#include <cstring>

namespace lumbra {
namespace {

bool Opaque(const KeptPixels& pixels) {
    // Opaque means the top byte, the alpha, of every pixel is 0xFF; a picture with no pixels
    // counts as opaque.
    return std::all_of(pixels.argb.begin(), pixels.argb.end(), [](std::uint32_t argb) { return argb >> 24 == 0xFF; });
}

}  // namespace

ScopedBitmap LoadEmbeddedBitmap(int resourceId) {
    const auto bytes = EmbeddedPicture(resourceId);
    if (bytes.empty()) return {};
    // An opaque picture's pixels are the bitmap's, with nothing to lay them on.
    if (const auto direct = DecodeDirectly(bytes); direct && Opaque(*direct)) {
        void* bits = nullptr;
        ScopedBitmap bitmap(CreateTopDownDib(direct->width, direct->height, &bits));
        if (bitmap) std::memcpy(bits, direct->argb.data(), direct->argb.size() * sizeof(std::uint32_t));
        return bitmap;
    }
    BitmapObject picture;
    if (!picture.LoadFromBytes(ByteBuffer(bytes.begin(), bytes.end()))) return {};
    constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
    return ScopedBitmap(picture.GetHBITMAP(kOpaqueWhite));
}

}  // namespace lumbra
