#pragma once
// PNG pictures decoded by the platform's own PNG decoder, made from its class object, which is
// asked for once in the process. The drawing library looks a decoder up in the registry for every
// picture it decodes: under Wine dozens of round trips to the server and two milliseconds for a
// picture that takes a twentieth of that to decode.
#include "skin/kept_picture.h"

#include <cstdint>
#include <optional>
#include <span>

namespace lumbra {

// The pixels of bytes, as the drawing library decodes them, when bytes are a PNG picture of 8-bit
// RGBA without colour-space chunks (the library on Windows corrects by a gamma chunk; the
// decoder does not); nothing otherwise, or when the decoder cannot be had.
std::optional<KeptPixels> DecodePlainPng(std::span<const std::uint8_t> bytes);

}  // namespace lumbra
