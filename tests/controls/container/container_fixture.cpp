/*
 * Builds the container tests' window from the shared control window, with its own caption, a popup
 * style clipping children, a fixed rect and the caller's builder.
 */
#include "tests/controls/container/container_fixture.h"

#include <utility>

namespace lumbra::test {

TestWindowSpec ContainerWindow(std::function<void(HWND window)> build) {
    TestWindowSpec spec = ControlWindow();
    spec.caption = L"容器测试";
    spec.style = WS_POPUP | WS_CLIPCHILDREN;
    spec.rect = {40, 40, 460, 360};
    spec.build = std::move(build);
    return spec;
}

}  // namespace lumbra::test
