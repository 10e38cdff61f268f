#pragma once
// The range tests' window: trackbars, progress bars or up-down controls made before it was
// skinned, over kGround.
#include "tests/controls/common/control_test_environment.h"

#include <windows.h>

#include <vector>

namespace lumbra::test {

TestWindowSpec RangeWindow(std::vector<ChildControl> children);

}  // namespace lumbra::test
