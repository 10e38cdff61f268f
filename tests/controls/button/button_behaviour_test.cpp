// What the skinned buttons do with the mouse, the keyboard and their owner's notifications.
#include "tests/controls/common/control_test_environment.h"
#include "controls/button/button_entry.h"
#include "gdi_object_count.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace lumbra::test {
namespace {

// kInside lies inside every nonzero button here. The helpers use SendMessageW, so each message has
// been handled when they return.
constexpr POINT kInside{6, 10};

void Move(HWND button, POINT point = kInside) { SendMessageW(button, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y)); }
void Leave(HWND button) { SendMessageW(button, WM_MOUSELEAVE, 0, 0); }
void Down(HWND button) { SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kInside.x, kInside.y)); }
void Up(HWND button) { SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(kInside.x, kInside.y)); }

class ButtonBehaviour : public ::testing::Test {
protected:
    // The six children are a push button, a check box, and two radio buttons whose group starts at
    // the WS_GROUP one. The last two have empty rectangles (left equals right and top equals
    // bottom). Child(i) follows this order.
    SkinnedTestWindow w{ControlWindow({{L"BUTTON", BS_PUSHBUTTON, {10, 40, 130, 64}, L"推"},
                                       {L"BUTTON", BS_AUTOCHECKBOX, {10, 70, 130, 90}, L"选"},
                                       {L"BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, {10, 100, 130, 120}, L"单"},
                                       {L"BUTTON", BS_AUTORADIOBUTTON, {10, 130, 130, 150}, L"双"},
                                       {L"BUTTON", BS_PUSHBUTTON, {150, 40, 150, 40}, L"空"},
                                       {L"BUTTON", BS_AUTOCHECKBOX, {150, 70, 150, 70}, L"空"}})};
    static constexpr size_t kButtons = 6;
};

// One hot repaint per entry, whatever class showed its hot look before; leaving clears it.
TEST_F(ButtonBehaviour, HoverRepaintsOncePerEntry) {
    // Only the first three children, one of each look, are hovered.
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const HWND button = w.Child(i);
        const int number = NumberProperty(button, kPropSkinIndex);
        const POINT marked{1, 1};
        Move(button);
        EXPECT_EQ(w.Record().hoverControl, number);
        EXPECT_EQ(w.Record().hoverKind, HoverKind::kButton);
        EXPECT_EQ(w.Record().controlUnderMouse, number);
        // Mark puts kMarker at a pixel. If PixelOf still finds kMarker there afterwards, nothing
        // repainted that spot.
        Mark(button, marked);
        // A second move that stays on the same button must not repaint it.
        Move(button, {8, 11});
        EXPECT_EQ(PixelOf(button, marked), kMarker) << "repainted while the mouse stayed on it";

        // Forging the kind while keeping the number checks that hover is keyed on both. A matching
        // number under a different kind still repaints.
        w.Record().hoverKind = HoverKind::kComboBox;  // a combo box with the same number showed its hot look
        Move(button);
        EXPECT_NE(PixelOf(button, marked), kMarker);
        EXPECT_EQ(w.Record().hoverKind, HoverKind::kButton);

        Mark(button, marked);
        Leave(button);
        EXPECT_EQ(w.Record().hoverControl, 0);
        EXPECT_NE(PixelOf(button, marked), kMarker) << "the normal look did not come back";
        Mark(button, marked);
        Move(button);
        EXPECT_NE(PixelOf(button, marked), kMarker) << "re-entering showed no hot look";
        Leave(button);
    }
}

// Only the push button and the check box are used. The double-click between the two button-up
// messages must not count as a second click.
TEST_F(ButtonBehaviour, ADoubleClickIsOneClick) {
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const HWND button = w.Child(i);
        const int before = w.Clicks();
        Down(button);
        Up(button);
        SendMessageW(button, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(kInside.x, kInside.y));
        Up(button);
        EXPECT_EQ(w.Clicks(), before + 1);
    }
    // The check box toggled once, so a second click would have left it unchecked.
    EXPECT_EQ(SendMessageW(w.Child(1), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(ButtonBehaviour, ThePushedLookStaysWhileTheMouseButtonIsHeld) {
    const HWND button = w.Child(0);
    SendMessageW(button, BM_SETSTATE, TRUE, 0);
    SendMessageW(button, BM_SETSTATE, FALSE, 0);
    EXPECT_EQ(SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0) << "released when nothing is held";

    Down(button);
    EXPECT_TRUE(ButtonOf(button)->pressed);
    EXPECT_NE(SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    // While the mouse button is down, releasing the pushed state is refused (the call returns 0)
    // and the pushed state stays.
    EXPECT_EQ(SendMessageW(button, BM_SETSTATE, FALSE, 0), 0);
    EXPECT_NE(SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0) << "released while held";
    Up(button);
    EXPECT_FALSE(ButtonOf(button)->pressed);
    EXPECT_EQ(SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    EXPECT_EQ(w.Record().hoverControl, 0);
}

// Clicking one radio button of a group clears the other, and both show it in the skin's look.
TEST_F(ButtonBehaviour, RadioButtonsOfAGroupFollowEachOther) {
    const HWND first = w.Child(2), second = w.Child(3);
    SendMessageW(first, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageW(first, BM_GETCHECK, 0, 0), BST_CHECKED);
    // The pixel of the checked look is sampled on the first button, then compared once the second
    // holds the check.
    const COLORREF checked = PixelOf(first, {6, 10});
    SendMessageW(second, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageW(first, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(PixelOf(second, {6, 10}), checked);
    EXPECT_NE(PixelOf(first, {6, 10}), checked);
}

// After the owner hears from a check box, the check box is painted over again in the skin's look.
TEST_F(ButtonBehaviour, ANotificationRepaintsTheCheckBoxInOverlayMode) {
    const HWND check = w.Child(1);
    const POINT marked{8, 10};
    for (bool overlay : {true, false}) {
        SCOPED_TRACE(overlay);
        // The loop runs with and without overlay mode. Only in overlay mode does the owner's
        // WM_COMMAND make the check box paint over the marker.
        overlay ? SetSkinOptions(true, 0) : SetSkinOptions(true);
        Mark(check, marked);
        SendMessageW(w.Handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(check));
        UpdateWindow(check);
        EXPECT_EQ(PixelOf(check, marked) != kMarker, overlay);
    }
    // The default options are restored so later tests do not inherit the last setting.
    SetSkinOptions(true);
}

// Zero-size buttons included: they paint nothing and hold nothing.
TEST_F(ButtonBehaviour, NoGdiObjectIsLeftBehindByPaintsAndHover) {
    // Every button, the empty ones included, goes through hover, press, check and repaint. The
    // push button is also painted disabled.
    auto round = [this] {
        for (size_t i = 0; i < kButtons; ++i) {
            const HWND button = w.Child(i);
            Move(button);
            Leave(button);
            Down(button);
            Up(button);
            SendMessageW(button, BM_SETCHECK, BST_CHECKED, 0);
            Repaint(button);
        }
        EnableWindow(w.Child(0), FALSE);
        Repaint(w.Child(0));
        EnableWindow(w.Child(0), TRUE);
    };
    // Twenty rounds come first, so objects made in the early rounds are already in the baseline.
    for (int i = 0; i < 20; ++i) round();
    const DWORD before = GdiObjectCount();
    for (int i = 0; i < 150; ++i) round();
    // Two objects of slack are allowed over 150 more rounds.
    EXPECT_LE(GdiObjectCount(), before + 2);

    // Time of one full repaint per look, for the notes.
    for (size_t i = 0; i < 3; ++i) {
        const DWORD start = GetTickCount();
        // GetTickCount only advances with the system tick, so 200 repaints are averaged per look.
        for (int n = 0; n < 200; ++n) Repaint(w.Child(i));
        std::printf("repaint of button %zu: %.2f ms\n", i, (GetTickCount() - start) / 200.0);
    }
}

}  // namespace
}  // namespace lumbra::test
