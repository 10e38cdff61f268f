#pragma once
// The container tests' window: its children (and their children) are made by the test before the
// window is skinned, over kGround.
#include "tests/controls/common/control_test_environment.h"

#include <windows.h>

#include <functional>

namespace lumbra::test {

// build makes the children of the still unskinned window.
TestWindowSpec ContainerWindow(std::function<void(HWND window)> build);

}  // namespace lumbra::test
