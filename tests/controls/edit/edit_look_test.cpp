// What the edit frame and the combo-box painter put on the screen at a few telling points. In
// plain mode the ring lies on opaque white, so each look has one expected colour; the drawing
// library's blending may differ a little between platforms, hence the tolerance.
#include "controls/edit/combo_edit_hover.h"
#include "controls/edit/edit_entry.h"
#include "controls/edit/edit_painters.h"
#include "controls/common/scoped_snapshot.h"
#include "tests/controls/edit/edit_fixture.h"
#include "screenshot.h"

#include <gtest/gtest.h>

namespace lumbra::test {
namespace {

// Colour of argb laid over opaque white.
COLORREF OverWhite(COLORREF colour, int alpha) {
    const auto blend = [alpha](int c) { return (c * alpha + 255 * (255 - alpha) + 127) / 255; };
    return RGB(blend(GetRValue(colour)), blend(GetGValue(colour)), blend(GetBValue(colour)));
}

const COLORREF kPlainFrame = OverWhite(0, 80);
const COLORREF kFocusFrame = OverWhite(kAccent, 180);
const COLORREF kHotOuter = OverWhite(kAccent, 90);
const COLORREF kComboAccent = OverWhite(kAccent, 200);

void ExpectNear(COLORREF actual, COLORREF expected, const char* what) {
    EXPECT_TRUE(Near(actual, expected, 6)) << what << ": " << Hex(actual) << ", expected " << Hex(expected);
}

void Shot(HWND window, const wchar_t* name) {
    Settle(100);
    EXPECT_FALSE(SaveScreenshot(window, name).empty());
}

TEST(EditLook, FrameStates) {
    EditWindow w;
    const HWND edit = w.Child(kPlainEdit);
    const SIZE size = WindowSize(edit);
    const POINT top{size.cx / 2, 0}, inner{size.cx / 2, 1};
    ExpectNear(WindowPixelOf(edit, top), kPlainFrame, "plain");
    ExpectNear(WindowPixelOf(edit, inner), RGB(255, 255, 255), "inside the plain frame");
    Shot(w.Handle(), L"controls_edits_normal");

    SetFocus(edit);
    Settle(100);
    ExpectNear(WindowPixelOf(edit, top), kFocusFrame, "focused");
    Shot(w.Handle(), L"controls_edits_focused");

    // Hovering a focused edit shows the hot frame; its next paint shows the focus frame again.
    SendMessageW(edit, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    ExpectNear(WindowPixelOf(edit, top), kHotOuter, "hot, outer");
    ExpectNear(WindowPixelOf(edit, inner), kFocusFrame, "hot, inner");
    Shot(w.Handle(), L"controls_edits_hot");
    Repaint(edit);
    ExpectNear(WindowPixelOf(edit, top), kFocusFrame, "repainted under the mouse");
    ExpectNear(WindowPixelOf(edit, inner), RGB(255, 255, 255), "repainted, inside");

    SendMessageW(edit, WM_MOUSELEAVE, 0, 0);
    SetFocus(nullptr);
    Repaint(edit);
    ExpectNear(WindowPixelOf(edit, top), kPlainFrame, "left and unfocused");
}

// With a fully transparent white layer the edit shows the skinned ground unchanged.
TEST(EditLook, TranslucentClientShowsTheGround) {
    EditWindow w(0);
    const HWND edit = w.Child(kPlainEdit);
    RECT client;
    GetClientRect(edit, &client);
    Repaint(edit);
    ExpectNear(PixelOf(edit, {client.right / 2, client.bottom / 2}), kGround, "client");
    Shot(w.Handle(), L"controls_edits_translucent");
}

// The platform does not paint the ring of a skinned edit, so the skin must cover all of it: the
// frame and, over the bars, their overlays leave nothing of what was there before.
TEST(EditLook, FramePaintCoversTheWholeRing) {
    EditWindow w(0);
    for (const EditChild c : {kPlainEdit, kScrollingEdit}) {
        const HWND edit = w.Child(c);
        const SIZE size = WindowSize(edit);
        RECT client;
        GetClientRect(edit, &client);
        POINT origin{};
        ClientToScreen(edit, &origin);
        RECT outer;
        GetWindowRect(edit, &outer);
        OffsetRect(&client, origin.x - outer.left, origin.y - outer.top);
        {
            const WholeWindowDC dc(edit);
            const GdiObject<HBRUSH> marker(CreateSolidBrush(kMarker));
            const RECT all{0, 0, size.cx, size.cy};
            ExcludeClipRect(dc.Get(), client.left, client.top, client.right, client.bottom);
            FillRect(dc.Get(), &all, marker.Get());
        }
        SendMessageW(edit, WM_NCPAINT, 1, 0);
        int marked = 0;
        const WholeWindowDC dc(edit);
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x) {
                if (!PtInRect(&client, POINT{x, y}) && GetPixel(dc.Get(), x, y) == kMarker) ++marked;
            }
        }
        EXPECT_EQ(marked, 0) << "child " << c;
    }
}

// A repaint copies the frame, bars and combo box kept from the last paint only while the ground
// behind them is the same: a new ground shows at once in the ring, under the bar's track and
// inside the box's frame.
TEST(EditLook, KeptLooksFollowTheGround) {
    EditWindow w(0);
    const HWND edit = w.Child(kScrollingEdit);
    const HWND box = w.Child(kDropDown);
    const HWND bar = EditOf(edit)->verticalOverlay;
    ASSERT_NE(bar, nullptr);
    const SIZE size = WindowSize(edit);
    const POINT ring{size.cx / 3, 1};
    RECT track;
    GetClientRect(bar, &track);
    const POINT inTrack{track.right / 2, track.bottom / 2};
    for (const COLORREF ground : {RGB(30, 140, 40), RGB(200, 60, 180), RGB(30, 140, 40)}) {
        w.FillBack(ground);
        SendMessageW(edit, WM_NCPAINT, 1, 0);
        ExpectNear(WindowPixelOf(edit, ring), ground, "ring");
        // The track's gradient is translucent: the ground's green shows through it.
        const int green = GetGValue(PixelOf(bar, inTrack));
        EXPECT_NEAR(green, GetGValue(ground) + (255 - GetGValue(ground)) / 2, 70) << Hex(ground);
        PaintComboBox(box, false);
        ExpectNear(WindowPixelOf(box, {2, 1}), ground, "inside the box's frame");
    }
}

TEST(ComboLook, FrameButtonAndText) {
    EditWindow w;
    const HWND list = w.Child(kDropDownList);
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"■■■■"));
    SendMessageW(list, CB_SETCURSEL, 0, 0);
    Repaint(list);
    const SIZE size = WindowSize(list);
    ExpectNear(WindowPixelOf(list, {size.cx / 2, 0}), kPlainFrame, "frame");
    ExpectNear(WindowPixelOf(list, {size.cx / 2, size.cy / 2}), RGB(255, 255, 255), "ground right of the text");

    // Black text from 2 pixels in, the arrow in the drop button: the darkest pixel of each area.
    const auto darkest = [&](int left, int right) {
        int dark = 3 * 255;
        for (int x = left; x < right; ++x) {
            for (int y = 2; y < size.cy - 2; ++y) dark = std::min(dark, Brightness(WindowPixelOf(list, {x, y})));
        }
        return dark;
    };
    EXPECT_LT(darkest(2, 30), 150) << "text";
    EXPECT_EQ(darkest(0, 2), Brightness(kPlainFrame)) << "nothing left of the text but the frame";
    EXPECT_LT(darkest(size.cx - 14, size.cx - 6), 150) << "arrow";

    SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    ExpectNear(WindowPixelOf(list, {size.cx / 2, 0}), kComboAccent, "hot");
    Shot(w.Handle(), L"controls_combos_hot");
    SendMessageW(list, WM_MOUSELEAVE, 0, 0);
    ExpectNear(WindowPixelOf(list, {size.cx / 2, 0}), kPlainFrame, "left");

    // Losing the focus keeps the accent frame until the next paint.
    SetFocus(list);
    ExpectNear(WindowPixelOf(list, {size.cx / 2, 0}), kComboAccent, "focused");
    SetFocus(nullptr);
    ExpectNear(WindowPixelOf(list, {size.cx / 2, 0}), kComboAccent, "unfocused, not yet repainted");
    Repaint(list);
    ExpectNear(WindowPixelOf(list, {size.cx / 2, 0}), kPlainFrame, "repainted");
    Shot(w.Handle(), L"controls_combos_normal");
}

// The pointer over the edit of an editable combo box shows the box's hot look in both modes,
// though only translucent mode skins that edit; leaving the edit takes it away. An opaque white
// layer keeps the expected colours those of plain mode.
TEST(ComboLook, HotOverItsEdit) {
    for (const std::optional<int> overlay : {std::optional<int>(), std::optional<int>(255)}) {
        SCOPED_TRACE(overlay ? "translucent" : "plain");
        EditWindow w(overlay);
        const HWND box = w.Child(kDropDown);
        const HWND edit = EditOfCombo(box);
        ASSERT_NE(edit, nullptr);
        const POINT top{WindowSize(box).cx / 2, 0};
        // Following the edit again, as a second registration of the box does, changes nothing.
        if (!overlay) FollowComboEditHover(box);
        Repaint(box);
        const COLORREF idle = WindowPixelOf(box, top);
        EXPECT_FALSE(Near(idle, kComboAccent, 6)) << Hex(idle);
        SendMessageW(edit, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        ExpectNear(WindowPixelOf(box, top), kComboAccent, "over the edit");
        SendMessageW(edit, WM_MOUSELEAVE, 0, 0);
        ExpectNear(WindowPixelOf(box, top), idle, "left");
    }
}

// The painter leaves the holes of the visible children alone: what they painted stays; the
// rest, hidden children's places included, is the box's own.
TEST(ComboLook, ChildrenShowThroughTheirHoles) {
    EditWindow w;
    for (const EditChild c : {kDropDown, kSimpleCombo}) {
        const HWND box = w.Child(c);
        const HWND edit = EditOfCombo(box);
        ASSERT_NE(edit, nullptr);
        RECT boxRect, editRect;
        GetWindowRect(box, &boxRect);
        GetWindowRect(edit, &editRect);
        const POINT inEdit{2, 2};
        const POINT inBox{editRect.left - boxRect.left + inEdit.x, editRect.top - boxRect.top + inEdit.y};
        // (2, 1) lies inside the frame, above the edit and clear of every visible child.
        SetPixelV(WholeWindowDC(edit).Get(), inEdit.x, inEdit.y, kMarker);
        SetPixelV(WholeWindowDC(box).Get(), 2, 1, kMarker);
        PaintComboBox(box, true);
        ExpectNear(WindowPixelOf(box, inBox), kMarker, "the edit's own pixel");
        ExpectNear(WindowPixelOf(box, {2, 1}), RGB(255, 255, 255), "the box's own ground");
        ExpectNear(WindowPixelOf(box, {WindowSize(box).cx / 2, 0}), kComboAccent, "the box's frame");
    }
}

}  // namespace
}  // namespace lumbra::test
