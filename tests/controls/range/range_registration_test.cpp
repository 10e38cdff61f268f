// Which trackbars, progress bars and up-down controls the skin takes, what it reads from their
// styles, and that nothing is taken twice or late.
#include "controls/range/range_entries.h"
#include "controls/range/range_window_procs.h"
#include "tests/controls/range/range_fixture.h"
#include "skin/child_registration.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace lumbra::test {
namespace {

// Reads the window's current procedure, which subclassing replaces.
WNDPROC ProcedureOf(HWND window) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)); }

// Checks what registration leaves on a control: its 1-based position in its class array, the owner
// window's index, and the skin's procedure installed. The stored replaced procedure must exist and
// differ from the skin's own, or a call through it would loop back.
void ExpectRegistered(HWND control, int position, int owner, WNDPROC procedure) {
    EXPECT_EQ(NumberProperty(control, kPropSkinIndex), position);
    EXPECT_EQ(NumberProperty(control, kPropOwnerIndex), owner);
    EXPECT_EQ(ProcedureOf(control), procedure);
    const auto replaced = reinterpret_cast<WNDPROC>(GetPropW(control, kPropOldWindowProc));
    EXPECT_NE(replaced, nullptr);
    EXPECT_NE(replaced, procedure);
}

// Each style gets its own skinned window holding one trackbar, and the entry's fields must follow
// the style bits.
TEST(RangeRegistration, TrackbarFieldsFollowTheStyle) {
    struct Case {
        DWORD style;
        bool vertical;
        int tickSide;
        bool selectionRange;
    };
    // Read case by case: no style gives ticks below, TBS_TOP wins over TBS_BOTH, and TBS_NOTICKS
    // wins over TBS_BOTH.
    const Case cases[] = {
        {0, false, kTicksBelow, false},
        {TBS_VERT, true, kTicksBelow, false},
        {TBS_TOP, false, kTicksAbove, false},
        {TBS_VERT | TBS_LEFT, true, kTicksAbove, false},
        {TBS_BOTH, false, kTicksBoth, false},
        {TBS_TOP | TBS_BOTH, false, kTicksAbove, false},
        {TBS_NOTICKS | TBS_BOTH, false, kNoTicks, false},
        {TBS_ENABLESELRANGE, false, kTicksBelow, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.style);
        SkinnedTestWindow w(RangeWindow({{TRACKBAR_CLASSW, c.style, {10, 40, 150, 150}}}));
        ASSERT_EQ(w.Record().trackbars.Size(), 1);
        const TrackbarEntry* entry = TrackbarOf(w.Child(0));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->vertical, c.vertical);
        EXPECT_EQ(entry->tickSide, c.tickSide);
        EXPECT_EQ(entry->selectionRange, c.selectionRange);
        // A fresh entry starts not hot, since no mouse has moved over it.
        EXPECT_FALSE(entry->hot);
        // Position 1, because the only trackbar is the first element of its array.
        ExpectRegistered(w.Child(0), 1, w.Index(), TrackbarWindowProc);
    }
}

// Five children across three classes. Positions count within each class's array, so the first
// up-down is 1 even though it is the third child.
TEST(RangeRegistration, EachClassGoesToItsOwnArrayInOrder) {
    SkinnedTestWindow w(RangeWindow({{PROGRESS_CLASSW, 0, {10, 40, 200, 58}},
                                     {PROGRESS_CLASSW, PBS_VERTICAL, {10, 70, 28, 200}},
                                     {UPDOWN_CLASSW, 0, {40, 70, 60, 114}},
                                     {UPDOWN_CLASSW, UDS_HORZ, {70, 70, 114, 92}},
                                     {TRACKBAR_CLASSW, 0, {120, 100, 300, 130}}}));
    EXPECT_EQ(w.Record().progressBars.Size(), 2);
    EXPECT_EQ(w.Record().upDowns.Size(), 2);
    EXPECT_EQ(w.Record().trackbars.Size(), 1);
    ExpectRegistered(w.Child(0), 1, w.Index(), ProgressWindowProc);
    ExpectRegistered(w.Child(1), 2, w.Index(), ProgressWindowProc);
    ExpectRegistered(w.Child(2), 1, w.Index(), UpDownWindowProc);
    ExpectRegistered(w.Child(3), 2, w.Index(), UpDownWindowProc);
    ExpectRegistered(w.Child(4), 1, w.Index(), TrackbarWindowProc);
    EXPECT_FALSE(ProgressBarOf(w.Child(0))->vertical);
    EXPECT_TRUE(ProgressBarOf(w.Child(1))->vertical);
    EXPECT_FALSE(UpDownOf(w.Child(2))->horizontal);
    EXPECT_TRUE(UpDownOf(w.Child(3))->horizontal);
    // A control of another class is no element of these arrays.
    EXPECT_EQ(TrackbarOf(w.Child(0)), nullptr);
    EXPECT_EQ(UpDownOf(w.Handle()), nullptr);
}

// A parent registered again (by a container or a message box) keeps one element and one
// subclassing per control: a second subclassing would call itself as the replaced procedure.
TEST(RangeRegistration, TheSameParentTwiceRegistersEachControlOnce) {
    SkinnedTestWindow w(RangeWindow({{TRACKBAR_CLASSW, 0, {10, 40, 200, 70}},
                                     {PROGRESS_CLASSW, 0, {10, 80, 200, 98}},
                                     {UPDOWN_CLASSW, 0, {10, 110, 30, 154}}}));
    // Registers the same parent a second time. Counts, properties and procedures must stay as they
    // were after the first registration.
    RegisterChildControls(w.Index(), w.Handle());
    EXPECT_EQ(w.Record().trackbars.Size(), 1);
    EXPECT_EQ(w.Record().progressBars.Size(), 1);
    EXPECT_EQ(w.Record().upDowns.Size(), 1);
    ExpectRegistered(w.Child(0), 1, w.Index(), TrackbarWindowProc);
    ExpectRegistered(w.Child(1), 1, w.Index(), ProgressWindowProc);
    ExpectRegistered(w.Child(2), 1, w.Index(), UpDownWindowProc);
    // The controls still work through their own procedures.
    SendMessageW(w.Child(0), TBM_SETRANGE, TRUE, MAKELPARAM(0, 20));
    SendMessageW(w.Child(0), TBM_SETPOS, TRUE, 7);
    EXPECT_EQ(SendMessageW(w.Child(0), TBM_GETPOS, 0, 0), 7);
    SendMessageW(w.Child(2), UDM_SETRANGE32, 0, 9);
    SendMessageW(w.Child(2), UDM_SETPOS32, 0, 4);
    EXPECT_EQ(SendMessageW(w.Child(2), UDM_GETPOS32, 0, 0), 4);
}

// With skin options off, neither the window's skinning nor a second registration takes the
// children. The options are turned back on before the checks so that later tests get skinned
// controls.
TEST(RangeRegistration, NothingWhenChildControlsAreNotSkinned) {
    SetSkinOptions(false);
    SkinnedTestWindow w(
        RangeWindow({{TRACKBAR_CLASSW, 0, {10, 40, 200, 70}}, {PROGRESS_CLASSW, 0, {10, 80, 200, 98}}}));
    RegisterChildControls(w.Index(), w.Handle());
    SetSkinOptions(true);
    EXPECT_EQ(w.Record().trackbars.Size(), 0);
    EXPECT_EQ(w.Record().progressBars.Size(), 0);
    // No stored procedure means the control was never subclassed.
    EXPECT_EQ(GetPropW(w.Child(0), kPropOldWindowProc), nullptr);
}

// A child created after the window was skinned must stay native. A mouse move and a repaint must
// not register it, subclass it or record it as the hover control.
TEST(RangeRegistration, AControlMadeAfterTheWindowWasSkinnedStaysAsItIs) {
    SkinnedTestWindow w(RangeWindow({}));
    const HWND late = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE, 10, 40, 20, 44, w.Handle(),
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
    const WNDPROC native = ProcedureOf(late);
    SendMessageW(late, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    InvalidateRect(late, nullptr, TRUE);
    UpdateWindow(late);
    EXPECT_EQ(w.Record().upDowns.Size(), 0);
    EXPECT_EQ(GetPropW(late, kPropSkinIndex), nullptr);
    EXPECT_EQ(ProcedureOf(late), native);
    EXPECT_EQ(w.Record().hoverControl, 0);
}

}  // namespace
}  // namespace lumbra::test
