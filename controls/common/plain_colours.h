#pragma once
// White and black at an alpha, ARGB as the drawing library takes them.
#include <cstdint>

namespace lumbra {

constexpr std::uint32_t White(std::uint8_t alpha) { return std::uint32_t{alpha} << 24 | 0xFFFFFFu; }
constexpr std::uint32_t Black(std::uint8_t alpha) { return std::uint32_t{alpha} << 24; }

}  // namespace lumbra
