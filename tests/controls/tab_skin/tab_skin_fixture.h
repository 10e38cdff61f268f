#pragma once
// A skinned window of one known ground colour with tab controls made on it, and what tab-skin
// tests read back: pixels of a control's back buffer and of the screen, the process's threads.
#include "tests/controls/common/control_test_environment.h"
#include "controls/tab_skin/tab_skin.h"

#include <windows.h>

#include <vector>

namespace lumbra::test {

inline constexpr RECT kTabRect{20, 30, 320, 210};  // 300 × 180 in the window's client area
inline constexpr int kTabWidth = 300;
inline constexpr int kTabHeight = 180;

class TabWindow : public SkinnedTestWindow {
public:
    TabWindow();
    // A tab control with two tabs; withButton puts a push button on its page.
    HWND AddTabControl(RECT rect = kTabRect, bool withButton = false);
};

// A pixel of the control's back buffer; CLR_INVALID without one.
COLORREF BufferPixel(HWND tabControl, POINT point);
// Paints the control now, rebuilding its page first when full is set.
void PaintTab(TabSkin& skin, bool full = true);
int ThreadCount();
// A width × height PNG of one colour.
ByteBuffer SolidPng(int width, int height, COLORREF colour);

}  // namespace lumbra::test
