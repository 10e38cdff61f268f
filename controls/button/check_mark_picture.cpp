/*
 * Decodes the embedded tick PNG and recolours each pixel that is neither white nor fully
 * transparent with the accent colour. It then encodes the result as PNG again.
 */
#include "controls/button/check_mark_picture.h"

#include "draw/bitmap_object.h"
#include "draw/image_records.h"
#include "res/embedded_pictures.h"
#include "res/resource_ids.h"
#include "skin/skin_settings.h"

#include <cstdint>
#include <string>

namespace lumbra {
namespace {

std::uint32_t Tinted(std::uint32_t argb, COLORREF accent) {
    const std::uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    // Alpha becomes 255 minus the channel average: black stays opaque, and mid grey (128, 128,
    // 128) gets 127.
    const std::uint32_t brightness = (r + g + b) / 3;
    // Each channel is scaled by the accent's share: with an accent red of 128, a red of 200
    // becomes 200 × 128 / 255 = 100.
    const std::uint32_t tr = r * GetRValue(accent) / 255, tg = g * GetGValue(accent) / 255,
                        tb = b * GetBValue(accent) / 255;
    return (255 - brightness) << 24 | tr << 16 | tg << 8 | tb;
}

}  // namespace

ByteBuffer MakeCheckMarkPicture() {
    const auto embedded = EmbeddedPicture(IDR_CHECK_MARK_PNG);
    BitmapObject mark;
    // An empty or undecodable picture gives empty bytes.
    if (embedded.empty() || !mark.LoadFromBytes(ByteBuffer(embedded.begin(), embedded.end()))) return {};
    const COLORREF accent = Skin().accentColour;
    const int width = mark.GetWidth(), height = mark.GetHeight();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const std::uint32_t argb = mark.GetPixel(x, y);
            // A transparent pixel keeps its place in the ground whatever colour it stores.
            if ((argb & 0xFFFFFF) == 0xFFFFFF || (argb >> 24) == 0) continue;
            mark.SetPixel(x, y, Tinted(argb, accent));
        }
    }
    return mark.SaveToBytes(std::string(kPngFormat));
}

}  // namespace lumbra
