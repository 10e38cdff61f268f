/*
 * Returns a copy of the embedded PNG for a title glyph. The glyph's enum value indexes the
 * resource list, so it must follow the list's order: help, menu, minimize, maximize, restore,
 * close.
 */
#include "skin/title_glyphs.h"

#include "res/embedded_pictures.h"
#include "res/resource_ids.h"

namespace lumbra {

ByteBuffer TitleGlyphPicture(TitleGlyph glyph) {
    static constexpr int kResources[] = {IDR_GLYPH_HELP_PNG,     IDR_GLYPH_MENU_PNG,    IDR_GLYPH_MINIMIZE_PNG,
                                         IDR_GLYPH_MAXIMIZE_PNG, IDR_GLYPH_RESTORE_PNG, IDR_GLYPH_CLOSE_PNG};
    const auto bytes = EmbeddedPicture(kResources[static_cast<int>(glyph)]);
    return ByteBuffer(bytes.begin(), bytes.end());
}

}  // namespace lumbra
