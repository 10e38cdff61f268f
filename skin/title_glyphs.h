#pragma once
// The embedded glyphs of the title buttons (PNG, white figure on a translucent field).
#include "draw/byte_buffer.h"

namespace lumbra {

enum class TitleGlyph { kHelp, kMenu, kMinimize, kMaximize, kRestore, kClose };

// A copy of the glyph's bytes; empty when the resource is missing.
ByteBuffer TitleGlyphPicture(TitleGlyph glyph);

}  // namespace lumbra
