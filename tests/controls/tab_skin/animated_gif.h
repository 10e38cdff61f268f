#pragma once
// Animated GIFs made on the spot: each frame one colour and its own delay.
#include "draw/byte_buffer.h"

#include <windows.h>

#include <span>

namespace lumbra::test {

struct GifFrame {
    COLORREF colour;
    int delay;  // hundredths of a second
};

// size × size pixels, at most four different colours.
ByteBuffer AnimatedGif(std::span<const GifFrame> frames, int size = 40);

}  // namespace lumbra::test
