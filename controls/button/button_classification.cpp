/*
 * Chooses a button's skin by testing bits of its style's low type field in a fixed order.
 */
#include "controls/button/button_classification.h"

namespace lumbra {

ButtonClass ClassifyButton(LONG_PTR style) {
    // BS_OWNERDRAW (0xB) also has the 0x02 and 0x09 bits, so it must be tested first.
    if ((style & BS_OWNERDRAW) == BS_OWNERDRAW) return ButtonClass::kNotSkinned;
    if (style & 0x04) return ButtonClass::kNotSkinned;
    if (style & 0x02) return ButtonClass::kCheckBox;
    if ((style & 0x09) == 0x09) return ButtonClass::kRadioButton;
    return ButtonClass::kPushButton;
}

}  // namespace lumbra
