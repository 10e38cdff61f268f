#pragma once
// The tick of a checked check box, in the accent colour.
#include "draw/byte_buffer.h"

namespace lumbra {

// The embedded 13 × 12 tick as PNG bytes, each pixel recoloured with the accent colour and made
// the more opaque the darker it was; white and fully transparent pixels stay as they are.
// Empty when the picture cannot be read.
ByteBuffer MakeCheckMarkPicture();

}  // namespace lumbra
