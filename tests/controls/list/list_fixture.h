#pragma once
// The list tests' window: list-like children made before it was skinned, over kGround, so that
// what a list control paints can be told from what lies behind it.
#include "tests/controls/common/control_test_environment.h"

#include <windows.h>

#include <vector>

namespace lumbra::test {

enum class Translucent { kNo, kYes };

class ListWindow : public SkinnedTestWindow {
public:
    // With Translucent::kYes the skin runs in translucent-control mode with a fully transparent
    // white layer, as the application does.
    explicit ListWindow(std::vector<ChildControl> children, Translucent translucent = Translucent::kNo);
    // Paints every child again, frame and background included, and lets the messages through.
    void Redraw() const;
};

// A report-style list view's column of width.
void AddColumn(HWND listView, int width, const wchar_t* text);

}  // namespace lumbra::test
