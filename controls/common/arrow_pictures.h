#pragma once
// The four small black arrows of the simulated scroll bars, as embedded PNG bytes. The down
// arrow is also the drop button's arrow of combo boxes.
#include <cstdint>
#include <span>

namespace lumbra {

// 7 × 4
std::span<const std::uint8_t> ArrowUpPicture();
std::span<const std::uint8_t> ArrowDownPicture();
// 4 × 7
std::span<const std::uint8_t> ArrowLeftPicture();
std::span<const std::uint8_t> ArrowRightPicture();

}  // namespace lumbra
