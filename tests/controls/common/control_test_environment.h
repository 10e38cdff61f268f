#pragma once
// What every control test shares: the engine with the control skins installed, the usual skinned
// window over one known colour, and reading pixels back.
#include "skinned_test_window.h"
#include "window_pixels.h"

#include <windows.h>

#include <vector>

namespace lumbra::test {

inline constexpr COLORREF kGround = RGB(100, 100, 100);
inline constexpr COLORREF kAccent = RGB(0xE0, 0x30, 0x30);

// The usual control-test window: fixed size, children made before it was skinned, shown over
// kGround.
TestWindowSpec ControlWindow(std::vector<ChildControl> children = {});

}  // namespace lumbra::test
