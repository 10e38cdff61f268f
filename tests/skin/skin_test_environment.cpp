// The skin tests' colours, set once per executable after the engine's start-up.
#include "skinned_test_window.h"

#include "skin/skin_settings.h"

namespace lumbra::test {
namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new SkinTestEnvironment([] {
        Skin().baseColour = 0x5A7A2E;
        Skin().accentColour = 0x51AE51;
    }));

}  // namespace
}  // namespace lumbra::test
