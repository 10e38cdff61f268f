/*
 * Registers a not yet registered group box of a skinned window as a container with the given fill.
 * Unlike RegisterContainer, it returns false for a box that is already registered.
 */
#include "controls/container/group_box_transparency.h"

#include "controls/container/container_registration.h"
#include "skin/apply_window_skin.h"

namespace lumbra {

bool SetGroupBoxTransparency(HWND groupBox, std::optional<int> mode, COLORREF backgroundColour,
                             std::optional<int> level, std::optional<int> option) {
    const int owner = FindOwnerSkinIndex(groupBox);
    if (owner == 0 || FindContainerIndex(owner, groupBox) != 0) return false;
    // Only the low byte counts, so a level of 300 gives 44. mode defaults to 1, so the box fills
    // unless 0 is passed.
    const auto alpha = static_cast<BYTE>(level.value_or(255) & 0xFF);
    return RegisterContainer(groupBox, mode.value_or(1) != 0, backgroundColour, alpha, option.value_or(0) != 0) != 0;
}

}  // namespace lumbra
