#pragma once
// PNG and JPEG pictures decoded by the platform's own decoders, made from their class objects,
// which are asked for once in the process. The drawing library looks a decoder up in the registry
// for every picture it decodes, and the first time reads every decoder's entries: under Wine
// dozens to hundreds of round trips to the server, two milliseconds and more for a picture that
// takes a twentieth of that to decode.
#include "skin/kept_picture.h"

#include <cstdint>
#include <optional>
#include <span>

namespace lumbra {

// The pixels of bytes, as the drawing library decodes them, when bytes are a PNG picture of 8-bit
// RGBA without colour-space chunks (the library on Windows corrects by a gamma chunk; the decoder
// does not) or a colour JPEG picture; nothing otherwise, or when the decoder cannot be had.
std::optional<KeptPixels> DecodeDirectly(std::span<const std::uint8_t> bytes);

}  // namespace lumbra
