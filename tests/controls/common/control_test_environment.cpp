/*
 * Registers a global test environment that installs the control skins and sets the accent colour
 * to kAccent. Also builds the fixed-size popup spec, on a kGround background, that the button
 * tests place their child controls in.
 */
#include "tests/controls/common/control_test_environment.h"

#include "controls/control_skins.h"
#include "skin/skin_settings.h"

#include <utility>

namespace lumbra::test {
namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new SkinTestEnvironment([] {
        InstallControlSkins();
        Skin().accentColour = kAccent;
    }));

}  // namespace

TestWindowSpec ControlWindow(std::vector<ChildControl> children) {
    TestWindowSpec spec;
    spec.caption = L"按钮测试";
    spec.style = WS_POPUP | WS_MINIMIZEBOX;
    spec.rect = {40, 40, 400, 280};
    spec.options = FixedSize();
    spec.children = std::move(children);
    spec.ground = kGround;
    return spec;
}

}  // namespace lumbra::test
