#pragma once
// Which skin a "BUTTON" child gets, by the low bits of its style.
#include <windows.h>

namespace lumbra {

enum class ButtonClass { kNotSkinned, kPushButton, kRadioButton, kCheckBox };

// Owner-drawn buttons, plain radio buttons (type 4), three-state check boxes (5, 6) and group
// boxes (7) are not skinned.
ButtonClass ClassifyButton(LONG_PTR style);

}  // namespace lumbra
