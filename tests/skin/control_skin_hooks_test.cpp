// The places where the control skins plug in: control-colour answers and owner-drawn buttons.
#include "gdi_object_count.h"
#include "skin/control_skin_hooks.h"
#include "skin/skin_settings.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"
#include "skinned_test_window.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace lumbra::test {
namespace {

// Serves as the control-background hook: returns a new 16 × 16 screen-compatible bitmap for any
// control.
HBITMAP SolidBackground(HWND) {
    const HDC screen = GetDC(nullptr);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

struct DrawnItem {
    int skinIndex = 0, buttonIndex = 0;
    HWND control = nullptr;
};
// Filled by RecordDrawItem and reset before each case, so a case can tell whether the painter was
// called, and with which numbers.
DrawnItem gDrawn;
int gDrawCalls = 0;
void RecordDrawItem(int skinIndex, int buttonIndex, const DRAWITEMSTRUCT& item) {
    ++gDrawCalls;
    gDrawn = {skinIndex, buttonIndex, item.hwndItem};
}

class ControlSkinHooksTest : public ::testing::Test {
protected:
    void SetUp() override { SetSkinOptions(true, 0); }
    void TearDown() override {
        // Clears every hook so none carries into the next test; a test that sets no hook sees the
        // pass-on behaviour.
        TheControlSkinHooks() = ControlSkinHooks{};
        SetSkinOptions(true);
    }

    HWND Child(const wchar_t* className, DWORD style, HWND parent = nullptr) const {
        return CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, 10, 40, 120, 60,
                               parent ? parent : w.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    }

    // Sends a control-colour message to the test window the way the system does, with the DC in
    // wParam and the control in lParam.
    HBRUSH Answer(UINT message, HWND control, HDC dc) const {
        return reinterpret_cast<HBRUSH>(w.Send(message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
    }

    SkinnedTestWindow w;
};

TEST_F(ControlSkinHooksTest, TranslucentControlsGetTheirBackgroundOrNoBrushOthersPassOn) {
    TheControlSkinHooks().controlBackgroundBitmap = SolidBackground;
    const HWND combo = Child(L"ComboBox", CBS_DROPDOWN);
    const HBRUSH nullBrush = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    struct Case {
        const char* what;
        UINT message;
        HWND control;
        int answer;  // 0 passed on, 1 a background brush, 2 the null brush
    };
    // The edit inside a combo box is found by its class; it is passed on like the owner-drawn list
    // box, while plain statics and edits get a brush built from the background bitmap.
    const Case cases[] = {
        {"static", WM_CTLCOLORSTATIC, Child(L"Static", SS_LEFT), 1},
        {"edit", WM_CTLCOLOREDIT, Child(L"Edit", 0), 1},
        {"a combo box's edit", WM_CTLCOLOREDIT, FindWindowExW(combo, nullptr, L"Edit", nullptr), 0},
        {"list box", WM_CTLCOLORLISTBOX, Child(L"ListBox", 0), 2},
        {"owner-drawn list box", WM_CTLCOLORLISTBOX, Child(L"ListBox", LBS_OWNERDRAWFIXED), 0},
        {"button", WM_CTLCOLORBTN, Child(L"Button", BS_PUSHBUTTON), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.control);
        // A text colour stored on the control, together with black text and OPAQUE mode on the DC,
        // lets each case see whether the handler set the colour and made the background
        // transparent.
        SetEngineProperty(c.control, kPropTextColour, reinterpret_cast<HANDLE>(0x123456));
        const HDC dc = GetDC(c.control);
        SetTextColor(dc, 0);
        SetBkMode(dc, OPAQUE);
        const HBRUSH brush = Answer(c.message, c.control, dc);
        const auto kept = static_cast<HBRUSH>(GetPropW(c.control, kPropBackgroundBrush));
        switch (c.answer) {
        case 0:
            EXPECT_EQ(kept, nullptr);
            EXPECT_EQ(GetTextColor(dc), 0u);
            break;
        case 1:
            EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
            EXPECT_NE(brush, nullBrush);
            EXPECT_EQ(kept, brush);
            EXPECT_EQ(GetObjectType(GetPropW(c.control, kPropBackgroundBitmap)), static_cast<DWORD>(OBJ_BITMAP));
            break;
        // For answer 2, asking a second time must neither build a background bitmap nor replace
        // the stored null brush.
        case 2:
            EXPECT_EQ(brush, nullBrush);
            EXPECT_EQ(kept, nullBrush);
            // Asked again at the next paint: the same answer, the properties as they were.
            EXPECT_EQ(Answer(c.message, c.control, dc), nullBrush);
            EXPECT_EQ(GetPropW(c.control, kPropBackgroundBrush), nullBrush);
            EXPECT_EQ(GetPropW(c.control, kPropBackgroundBitmap), nullptr);
            break;
        }
        if (c.answer != 0) {
            EXPECT_EQ(GetTextColor(dc), 0x123456u);
            EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
        }
        ReleaseDC(c.control, dc);
    }
}

TEST_F(ControlSkinHooksTest, WithoutTheControlSkinsEditsAndStaticsPassOn) {
    const HWND label = Child(L"Static", SS_LEFT);
    const HDC dc = GetDC(label);
    const HBRUSH brush = Answer(WM_CTLCOLORSTATIC, label, dc);
    // With no hooks set, the answer equals the default window procedure's.
    EXPECT_EQ(brush, reinterpret_cast<HBRUSH>(DefWindowProcW(w.Handle(), WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label))));
    EXPECT_EQ(GetPropW(label, kPropBackgroundBrush), nullptr);
    ReleaseDC(label, dc);
}

TEST_F(ControlSkinHooksTest, EachAnswerReleasesThePreviousBrushAndTheWindowReleasesTheLast) {
    TheControlSkinHooks().controlBackgroundBitmap = SolidBackground;
    // A window with a label answered 2,000 times; the label goes before its window, as children do.
    const auto answerMany = [this] {
        SkinnedTestWindow owner;
        const HWND label = Child(L"Static", SS_LEFT, owner.Handle());
        const HDC dc = GetDC(label);
        const auto answer = [&] {
            owner.Send(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label));
        };
        // Fifty answers first, so that objects made once have settled; the next 2000 may add at
        // most two.
        for (int i = 0; i < 50; ++i) answer();
        const DWORD settled = GdiObjectCount();
        for (int i = 0; i < 2000; ++i) answer();
        EXPECT_LE(GdiObjectCount(), settled + 2);
        ReleaseDC(label, dc);
        // The label goes before owner leaves scope, so the window's own cleanup must release the
        // last brush; the second run then checks that nothing is left behind across windows.
        DestroyWindow(label);
    };
    answerMany();  // the first window of its kind makes objects that live on
    const DWORD before = GdiObjectCount();
    answerMany();
    EXPECT_LE(GdiObjectCount(), before + 2);
}

TEST_F(ControlSkinHooksTest, OwnerDrawnButtonsGoToTheirPainterWithTheirNumbers) {
    TheControlSkinHooks().drawButtonItem = RecordDrawItem;
    const HWND registered = Child(L"Button", BS_OWNERDRAW);
    // The value stored under kPropSkinIndex reaches the painter as buttonIndex, and the
    // kPropOwnerIndex value reaches it as skinIndex, as the checks below expect.
    SetEngineProperty(registered, kPropSkinIndex, reinterpret_cast<HANDLE>(2));
    SetEngineProperty(registered, kPropOwnerIndex, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(w.Index())));
    const HWND unregistered = Child(L"Button", BS_OWNERDRAW);
    struct Case {
        const char* what;
        HWND control;
        UINT type;
        int calls;
    };
    // A button without the two properties, and a registered control whose item type is not
    // ODT_BUTTON, reach no painter.
    for (const Case& c : {Case{"registered", registered, ODT_BUTTON, 1}, Case{"unregistered", unregistered, ODT_BUTTON, 0},
                          Case{"not a button", registered, ODT_STATIC, 0}}) {
        SCOPED_TRACE(c.what);
        gDrawCalls = 0;
        gDrawn = {};
        DRAWITEMSTRUCT item{};
        item.CtlType = c.type;
        item.hwndItem = c.control;
        w.Send(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(gDrawCalls, c.calls);
        if (c.calls) {
            EXPECT_EQ(gDrawn.skinIndex, w.Index());
            EXPECT_EQ(gDrawn.buttonIndex, 2);
            EXPECT_EQ(gDrawn.control, registered);
        }
    }
}

}  // namespace
}  // namespace lumbra::test
