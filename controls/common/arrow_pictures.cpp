/*
 * Returns the embedded PNG bytes of the four arrow pictures, each looked up by its resource id
 * through EmbeddedPicture.
 */
#include "controls/common/arrow_pictures.h"

#include "res/embedded_pictures.h"
#include "res/resource_ids.h"

namespace lumbra {

std::span<const std::uint8_t> ArrowUpPicture() { return EmbeddedPicture(IDR_ARROW_UP_PNG); }
std::span<const std::uint8_t> ArrowDownPicture() { return EmbeddedPicture(IDR_ARROW_DOWN_PNG); }
std::span<const std::uint8_t> ArrowLeftPicture() { return EmbeddedPicture(IDR_ARROW_LEFT_PNG); }
std::span<const std::uint8_t> ArrowRightPicture() { return EmbeddedPicture(IDR_ARROW_RIGHT_PNG); }

}  // namespace lumbra
