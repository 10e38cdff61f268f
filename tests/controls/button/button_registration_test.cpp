// Which "BUTTON" children the skin takes, how, and that nothing is taken twice or late.
#include "tests/controls/common/control_test_environment.h"
#include "controls/button/button_entry.h"
#include "controls/button/button_window_proc.h"
#include "skin/child_registration.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

#include <gtest/gtest.h>

namespace lumbra::test {
namespace {

// Returns the current window procedure, to tell whether the skin's ButtonWindowProc is installed.
WNDPROC ProcedureOf(HWND window) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)); }

// Returns only the button type bits, without alignment bits such as BS_CENTER.
LONG_PTR TypeOf(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK; }

// Shows, for each button type, whether the skin takes it and as which kind.
TEST(ButtonRegistration, ByStyleBits) {
    struct Case {
        const wchar_t* what;
        DWORD type;
        int kind;  // -1: left unskinned
    };
    // kind -1 marks a type left alone. The plain radio button and both three-state types are left
    // alone, while the auto radio button is taken.
    const Case cases[] = {
        {L"push", BS_PUSHBUTTON, kPushButton},     {L"default push", BS_DEFPUSHBUTTON, kPushButton},
        {L"user", BS_USERBUTTON, kPushButton},     {L"owner-drawn", BS_OWNERDRAW, -1},
        {L"check", BS_CHECKBOX, kCheckBox},        {L"auto check", BS_AUTOCHECKBOX, kCheckBox},
        {L"type 0x0A", 0x0A, kCheckBox},           {L"three-state", BS_3STATE, -1},
        {L"auto three-state", BS_AUTO3STATE, -1},  {L"radio", BS_RADIOBUTTON, -1},
        {L"auto radio", BS_AUTORADIOBUTTON, kRadioButton}, {L"group box", BS_GROUPBOX, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        // BS_CENTER is added so the final check can show that changing the type keeps the
        // alignment bits.
        const DWORD style = c.type | BS_CENTER;
        SkinnedTestWindow w(ControlWindow({{L"BUTTON", style, {10, 40, 130, 64}, c.what}}));
        const HWND button = w.Child(0);
        // An untaken button gets no element, no skin index and no new procedure.
        if (c.kind < 0) {
            EXPECT_EQ(w.Record().buttons.Size(), 0);
            EXPECT_EQ(GetPropW(button, kPropSkinIndex), nullptr);
            EXPECT_NE(ProcedureOf(button), &ButtonWindowProc);
            // Button styles sit in the low word, so masking with 0xFFFF ignores the WS_ bits of
            // the high word. The result must equal the style given.
            EXPECT_EQ(GetWindowLongPtrW(button, GWL_STYLE) & 0xFFFF, static_cast<LONG_PTR>(style));
            continue;
        }
        ASSERT_EQ(w.Record().buttons.Size(), 1);
        const ButtonEntry* entry = ButtonOf(button);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->kind, c.kind);
        EXPECT_EQ(entry->caption, c.what);
        // The only element has index 1. The owner index ties the button to its window's slot in
        // the skin table.
        EXPECT_EQ(NumberProperty(button, kPropSkinIndex), 1);
        EXPECT_EQ(NumberProperty(button, kPropOwnerIndex), w.Index());
        EXPECT_EQ(ProcedureOf(button), &ButtonWindowProc);
        // The replaced procedure is kept both as a window property and in the element, and the two
        // must agree.
        EXPECT_EQ(GetPropW(button, kPropOldWindowProc), reinterpret_cast<HANDLE>(entry->oldWindowProc));
        EXPECT_NE(entry->oldWindowProc, &ButtonWindowProc);
        // Push buttons are drawn by their owner from now on; the others keep their type.
        EXPECT_EQ(TypeOf(button), c.kind == kPushButton ? BS_OWNERDRAW : static_cast<LONG_PTR>(c.type));
        // Alignment survives even when the type is rewritten to BS_OWNERDRAW.
        EXPECT_EQ(GetWindowLongPtrW(button, GWL_STYLE) & BS_CENTER, BS_CENTER);
    }
}

// A parent registered again (as containers and message boxes may) keeps one element and one
// subclassing per button: a second subclassing would call itself as the replaced procedure.
TEST(ButtonRegistration, TheSameParentTwiceRegistersEachButtonOnce) {
    // Three buttons, one of each skinned kind, so every kind goes through registration twice.
    SkinnedTestWindow w(ControlWindow({{L"BUTTON", BS_PUSHBUTTON, {10, 40, 130, 64}, L"推"},
                                       {L"BUTTON", BS_AUTOCHECKBOX, {10, 70, 130, 90}, L"选"},
                                       {L"BUTTON", BS_AUTORADIOBUTTON, {10, 100, 130, 120}, L"单"}}));
    ASSERT_EQ(w.Record().buttons.Size(), 3);
    // Registers the already skinned parent a second time.
    RegisterChildControls(w.Index(), w.Handle());
    EXPECT_EQ(w.Record().buttons.Size(), 3);
    for (int i = 0; i < 3; ++i) {
        const HWND button = w.Child(static_cast<size_t>(i));
        // Indexes stay 1 to 3 in creation order, showing that no button was appended again.
        EXPECT_EQ(NumberProperty(button, kPropSkinIndex), i + 1);
        // After a second subclassing, the stored old procedure would be ButtonWindowProc itself.
        EXPECT_NE(GetPropW(button, kPropOldWindowProc), reinterpret_cast<HANDLE>(&ButtonWindowProc));
    }
    // The click must still reach the platform procedure and check the auto check box, which starts
    // unchecked.
    SendMessageW(w.Child(1), BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageW(w.Child(1), BM_GETCHECK, 0, 0), BST_CHECKED);
}

// SetSkinOptions(false) turns child skinning off for both the window's creation and the explicit
// registration.
TEST(ButtonRegistration, NothingWhenChildControlsAreNotSkinned) {
    SetSkinOptions(false);
    SkinnedTestWindow w(ControlWindow({{L"BUTTON", BS_PUSHBUTTON, {10, 40, 130, 64}, L"推"},
                                       {L"BUTTON", BS_AUTOCHECKBOX, {10, 70, 130, 90}, L"选"}}));
    RegisterChildControls(w.Index(), w.Handle());
    // Child skinning is turned back on before the checks, so later tests run with it on.
    SetSkinOptions(true);
    EXPECT_EQ(w.Record().buttons.Size(), 0);
    // A push button left alone keeps its type and is not made owner-drawn.
    EXPECT_EQ(TypeOf(w.Child(0)), BS_PUSHBUTTON);
}

// Only registration takes buttons. A child added afterwards is not picked up by hovering or
// painting.
TEST(ButtonRegistration, AButtonMadeAfterTheWindowWasSkinnedStaysAsItIs) {
    SkinnedTestWindow w(ControlWindow());
    const HWND late = CreateWindowExW(0, L"BUTTON", L"迟", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 40, 120, 24,
                                      w.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    const WNDPROC native = ProcedureOf(late);
    // A mouse move and a repaint give the skin two chances to take the button late, and neither
    // may do so.
    SendMessageW(late, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    Repaint(late);
    EXPECT_EQ(w.Record().buttons.Size(), 0);
    EXPECT_EQ(GetPropW(late, kPropSkinIndex), nullptr);
    EXPECT_EQ(ProcedureOf(late), native);
    EXPECT_EQ(TypeOf(late), BS_PUSHBUTTON);
    // hoverControl stays 0: the mouse move recorded no hovered control.
    EXPECT_EQ(w.Record().hoverControl, 0);
}

// A button without a font of its own, or with one the drawing library cannot use, still gets a
// face and a size, so its caption shows; a given font is read as it is.
TEST(ButtonRegistration, FontsAreReadWithAUsableDefault) {
    // A 16-pixel em with bold weight. The test below expects size 16 and style bit 0 set from
    // these fields.
    LOGFONTW description{};
    description.lfHeight = -16;
    description.lfWeight = FW_BOLD;
    description.lfCharSet = GB2312_CHARSET;
    lstrcpyW(description.lfFaceName, L"宋体");
    const HFONT bold = CreateFontIndirectW(&description);
    {
        // These buttons receive no WM_SETFONT, yet their elements must still hold a face and a
        // positive size.
        SkinnedTestWindow before(ControlWindow({{L"BUTTON", BS_PUSHBUTTON, {10, 40, 130, 64}, L"推"},
                                                {L"BUTTON", BS_AUTOCHECKBOX, {10, 70, 130, 90}, L"选"}}));
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const ButtonEntry* entry = ButtonOf(before.Child(static_cast<size_t>(i)));
            ASSERT_NE(entry, nullptr);
            EXPECT_FALSE(entry->fontFace.empty());
            EXPECT_GT(entry->fontSize, 0);
        }
    }
    SkinnedTestWindow w(ControlWindow({{L"BUTTON", BS_PUSHBUTTON, {10, 40, 130, 64}, L"推"}}));
    SendMessageW(w.Child(0), WM_SETFONT, reinterpret_cast<WPARAM>(bold), FALSE);
    // Created and given the bold font before the second registration, so that registration reads
    // this font.
    const HWND given = CreateWindowExW(0, L"BUTTON", L"粗", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 70, 120, 20,
                                       w.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(given, WM_SETFONT, reinterpret_cast<WPARAM>(bold), FALSE);
    // The push button is there already: its font stays as first read.
    RegisterChildControls(w.Index(), w.Handle());
    const ButtonEntry* entry = ButtonOf(given);
    ASSERT_NE(entry, nullptr);
    // An lfHeight of -16 reads as size 16, and FW_BOLD sets bit 0 of fontStyle.
    EXPECT_EQ(entry->fontSize, 16);
    EXPECT_EQ(entry->fontStyle & 1, 1);
    // The button using the font is destroyed before the font is deleted.
    DestroyWindow(given);
    DeleteObject(bold);
}

}  // namespace
}  // namespace lumbra::test
