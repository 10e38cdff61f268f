// Which windows become containers, what their registration records and skins inside them, and
// that nothing is registered twice or late.
#include "tests/controls/container/container_fixture.h"
#include "controls/button/button_entry.h"
#include "controls/container/container_registration.h"
#include "controls/container/container_window_proc.h"
#include "controls/container/group_box_transparency.h"
#include "controls/container/toolbar_entry.h"
#include "controls/container/toolbar_window_proc.h"
#include "draw/gdi_handles.h"
#include "gdi_object_count.h"
#include "skin/child_registration.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace lumbra::test {
namespace {

// Reads the procedure installed on the window right now, so tests can compare it with
// ContainerWindowProc or with the one installed before registration.
WNDPROC ProcedureOf(HWND window) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)); }

// The group box's rectangle in the test window, shared by the group-box tests.
constexpr RECT kBoxRect{10, 40, 210, 200};

// A group box holding a push button and a check box, beside a loose push button.
struct GroupWindow {
    // These are declared before w, so their null start runs first and the builder's assignments
    // made while w is built are kept.
    HWND box = nullptr, push = nullptr, check = nullptr;
    SkinnedTestWindow w{ContainerWindow([this](HWND window) {
        // The box is a child of the window, but the push and check buttons are children of the
        // box, so the skin reaches them only through the box's registration. The loose button is
        // the window's own.
        box = MakeChild(window, WC_BUTTONW, L"分组", BS_GROUPBOX, kBoxRect);
        push = MakeChild(box, WC_BUTTONW, L"确定", BS_PUSHBUTTON, {12, 24, 100, 48});
        check = MakeChild(box, WC_BUTTONW, L"选项", BS_AUTOCHECKBOX, {12, 60, 120, 80});
        MakeChild(window, WC_BUTTONW, L"外面", BS_PUSHBUTTON, {240, 40, 320, 64});
    })};
};

TEST(ContainerRegistration, RecordsTheContainerAndSkinsTheControlsInside) {
    GroupWindow g;
    SkinWindowRecord& record = g.w.Record();
    // Only the loose button is registered at first; the two inside the box wait for the box
    // itself.
    ASSERT_EQ(record.buttons.Size(), 1) << "the window's own button only";

    // The first container of the record gets 1, the same number stored in the box's kPropSkinIndex
    // below. The default arguments give fill on, alpha 255, colour 0 and no outline.
    ASSERT_EQ(RegisterContainer(g.box), 1);
    ASSERT_EQ(record.containers.size(), 1u);
    const ContainerElement& entry = record.containers[0];
    EXPECT_EQ(entry.window, g.box);
    EXPECT_TRUE(entry.fillsChildren);
    EXPECT_EQ(entry.fillAlpha, 255);
    EXPECT_EQ(entry.fillColour, 0u);
    EXPECT_FALSE(entry.outlined);
    EXPECT_TRUE(entry.groupBoxStyle);
    EXPECT_FALSE(entry.fontFace.empty());
    EXPECT_GT(entry.fontSize, 0);

    // Registration subclasses the box, keeping the replaced procedure both in the entry and in a
    // window property.
    EXPECT_EQ(ProcedureOf(g.box), &ContainerWindowProc);
    EXPECT_EQ(GetPropW(g.box, kPropOldWindowProc), reinterpret_cast<HANDLE>(entry.oldWindowProc));
    EXPECT_EQ(NumberProperty(g.box, kPropSkinIndex), 1);
    EXPECT_EQ(NumberProperty(g.box, kPropOwnerIndex), g.w.Index());
    // A group box gets no tab host; the tab-control test below gets one.
    EXPECT_EQ(GetPropW(g.box, kPropTabHost), nullptr);

    // 1 + 2 = 3: registering the box skins both controls inside it. Their owner is the skinned
    // window, not the box.
    ASSERT_EQ(record.buttons.Size(), 3);
    for (HWND inside : {g.push, g.check}) {
        const ButtonEntry* button = ButtonOf(inside);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(NumberProperty(inside, kPropOwnerIndex), g.w.Index());
    }
    EXPECT_EQ(ButtonOf(g.push)->kind, kPushButton);
    EXPECT_EQ(ButtonOf(g.check)->kind, kCheckBox);
}

TEST(ContainerRegistration, RegisteringAgainOrLateChangesNothing) {
    GroupWindow g;
    SkinWindowRecord& record = g.w.Record();
    // This first registration decides everything: fill on, colour RGB(10, 20, 30), alpha 100.
    ASSERT_EQ(RegisterContainer(g.box, true, RGB(10, 20, 30), 100), 1);
    const HWND late = MakeChild(g.box, WC_BUTTONW, L"后来", BS_PUSHBUTTON, {12, 100, 100, 124});

    // A second registration with other arguments still answers 1, and the transparency call
    // answers false for a box already taken. Neither changes the values from the first call.
    EXPECT_EQ(RegisterContainer(g.box, false, RGB(1, 2, 3), 7, true), 1);
    EXPECT_FALSE(SetGroupBoxTransparency(g.box, 1, RGB(1, 2, 3), 50));
    ASSERT_EQ(record.containers.size(), 1u);
    EXPECT_EQ(record.containers[0].fillAlpha, 100);
    EXPECT_EQ(record.containers[0].fillColour, RGB(10, 20, 30));
    EXPECT_TRUE(record.containers[0].fillsChildren);
    // Still 3: the late button is not picked up by registering the box again.
    EXPECT_EQ(record.buttons.Size(), 3);
    EXPECT_EQ(ButtonOf(late), nullptr) << "made after the container was skinned";
    // Still one subclassing: the procedure kept is not the container's own.
    EXPECT_NE(record.containers[0].oldWindowProc, &ContainerWindowProc);
}

TEST(ContainerRegistration, GroupBoxTransparencyPassesModeLevelAndOption) {
    struct Case {
        std::optional<int> mode, level, option;
        bool fillsChildren;
        int alpha;
        bool outlined;
    };
    // Fields per row: mode, level, option, then the expected fill, alpha and outline. An absent
    // value gives the defaults of row one. In row three, 0x1FF keeps only 0xFF = 255, mode 0 turns
    // the fill off and option 1 outlines.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, true, 255, false},
        {1, 100, 0, true, 100, false},
        {0, 0x1FF, 1, false, 255, true},  // only the level's low byte counts
        {1, 0, std::nullopt, true, 0, false},
    };
    for (const Case& c : cases) {
        // A fresh window per case, so every call is a first registration; a repeat would answer
        // false, as the test above shows.
        GroupWindow g;
        const COLORREF colour = GetSysColor(COLOR_WINDOW);
        // The colour passes straight into fillColour whatever the other arguments are.
        ASSERT_TRUE(SetGroupBoxTransparency(g.box, c.mode, colour, c.level, c.option));
        const ContainerElement& entry = g.w.Record().containers.at(0);
        EXPECT_EQ(entry.fillsChildren, c.fillsChildren);
        EXPECT_EQ(entry.fillAlpha, c.alpha);
        EXPECT_EQ(entry.outlined, c.outlined);
        EXPECT_EQ(entry.fillColour, colour);
    }
}

TEST(ContainerRegistration, WindowWithoutSkinnedAncestorIsRefused) {
    // A plain popup that was never skinned, so the group box has no skinned ancestor.
    const HWND plain = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    const HWND box = MakeChild(plain, WC_BUTTONW, L"分组", BS_GROUPBOX, {0, 0, 100, 100});
    const auto before = ProcedureOf(box);
    // Refused: 0 and false, with the procedure and the property left as they were.
    EXPECT_EQ(RegisterContainer(box), 0);
    EXPECT_FALSE(SetGroupBoxTransparency(box, 1, 0xFFFFFF, 100));
    EXPECT_EQ(ProcedureOf(box), before);
    EXPECT_EQ(GetPropW(box, kPropOldWindowProc), nullptr);
    // Destroying the parent destroys the box with it.
    DestroyWindow(plain);
}

TEST(ContainerRegistration, GroupBoxIsTheButtonTypeNotABit) {
    struct Case {
        const wchar_t* className;
        DWORD style;
        bool groupBox;
    };
    // The button type lives in the style's low four bits. BS_GROUPBOX is 7, BS_RADIOBUTTON is 4
    // and BS_AUTO3STATE is 6, so only an exact type match counts. BS_CENTER lies above those bits.
    // The same bits on a static are no group box.
    const Case cases[] = {
        {WC_BUTTONW, BS_GROUPBOX, true},
        {WC_BUTTONW, BS_GROUPBOX | BS_CENTER, true},
        {WC_BUTTONW, BS_RADIOBUTTON, false},  // shares the bit of value 4
        {WC_BUTTONW, BS_AUTO3STATE, false},
        {WC_BUTTONW, BS_PUSHBUTTON, false},
        {WC_STATICW, BS_GROUPBOX, false},
    };
    // An empty container window. Each case's child is destroyed before the next, so earlier cases
    // leave nothing behind.
    SkinnedTestWindow w(ContainerWindow([](HWND) {}));
    for (const Case& c : cases) {
        const HWND window = MakeChild(w.Handle(), c.className, L"", c.style, {0, 30, 50, 60});
        EXPECT_EQ(IsGroupBox(window), c.groupBox) << "style " << c.style;
        DestroyWindow(window);
    }
}

TEST(ContainerRegistration, TabControlKeepsItsFontAndFindsItsTabHost) {
    HWND host = nullptr, tabs = nullptr;
    SkinnedTestWindow w(ContainerWindow([&](HWND window) {
        host = MakeChild(window, WC_STATICW, L"", 0, {10, 30, 400, 300});
        tabs = MakeChild(host, WC_TABCONTROLW, L"", 0, {10, 10, 300, 200});
    }));
    // Marks the host as a tab page host; registration records it as the tab control's
    // kPropTabHost.
    SetNumberProperty(host, kPropTabHostsPage, 1);
    // A tab control is not a group box, so groupBoxStyle stays false. Fill is off, colour 0 and
    // there is no level, yet a font is still recorded.
    ASSERT_EQ(RegisterContainer(tabs, false, 0, std::nullopt, false), 1);
    const ContainerElement& entry = w.Record().containers[0];
    EXPECT_FALSE(entry.groupBoxStyle);
    EXPECT_FALSE(entry.fillsChildren);
    EXPECT_FALSE(entry.fontFace.empty());
    EXPECT_EQ(GetPropW(tabs, kPropTabHost), host);
}

// In translucent-control mode the container answers its controls' colour requests as the skinned
// window does: a pattern brush of the background for edits and statics, none for buttons; each
// answer replaces the control's previous brush and bitmap.
TEST(ContainerRegistration, AnswersTheColourRequestsOfItsControls) {
    HWND box = nullptr, edit = nullptr, check = nullptr;
    SkinnedTestWindow w(ContainerWindow([&](HWND window) {
        box = MakeChild(window, WC_BUTTONW, L"分组", BS_GROUPBOX, kBoxRect);
        edit = MakeChild(box, WC_EDITW, L"文字", WS_BORDER, {12, 24, 150, 48});
        check = MakeChild(box, WC_BUTTONW, L"选项", BS_AUTOCHECKBOX, {12, 60, 120, 80});
    }));
    ASSERT_EQ(RegisterContainer(box), 1);
    // This colour should come back as the DC's text colour after the edit's request.
    SetEngineProperty(edit, kPropTextColour, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(RGB(1, 2, 3))));
    // A global setting, turned off again at the end so that later tests run in plain mode.
    Skin().controlOverlayEnabled = true;
    // One DC of the edit serves every request, so its text colour and background mode can be read
    // back.
    WindowDC dc(edit);
    const auto ask = [&](UINT message, HWND control) {
        return SendMessageW(box, message, reinterpret_cast<WPARAM>(dc.Get()), reinterpret_cast<LPARAM>(control));
    };
    const LRESULT brush = ask(WM_CTLCOLOREDIT, edit);
    EXPECT_NE(brush, 0);
    EXPECT_EQ(GetPropW(edit, kPropBackgroundBrush), reinterpret_cast<HANDLE>(brush));
    EXPECT_NE(GetPropW(edit, kPropBackgroundBitmap), nullptr);
    EXPECT_EQ(GetTextColor(dc.Get()), RGB(1, 2, 3));
    EXPECT_EQ(GetBkMode(dc.Get()), TRANSPARENT);
    EXPECT_EQ(ask(WM_CTLCOLORBTN, check), reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH)));

    // A warm-up before the baseline, so that objects made once are already counted.
    for (int i = 0; i < 50; ++i) ask(WM_CTLCOLORSTATIC, edit);
    const DWORD before = GdiObjectCount();
    // The 20000 alternating requests each replace the edit's brush and bitmap. The count may
    // therefore grow by at most the current pair.
    for (int i = 0; i < 20000; ++i) ask(i % 2 ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT, edit);
    EXPECT_LE(GdiObjectCount(), before + 2);
    Skin().controlOverlayEnabled = false;
}

TEST(ContainerRegistration, SizingLaysOutItsDockedPanels) {
    HWND panel = nullptr, docked = nullptr;
    SkinnedTestWindow w(ContainerWindow([&](HWND window) {
        panel = MakeChild(window, WC_STATICW, L"", 0, {10, 30, 310, 230});
        docked = MakeChild(panel, WC_STATICW, L"", 0, {0, 0, 10, 10});
    }));
    ASSERT_EQ(RegisterContainer(panel, false), 1);
    // In the 200×150 panel, a docked entry with 40 is expected at (2, 40)–(198, 150): 2 pixels in
    // from each side, and from 40 down to the bottom.
    w.Record().containers[0].dockedPanels.push_back(DockedPanel{docked, 40});
    // Cleared here so that the check at the end shows the resize set it.
    w.Record().containers[0].needsFullPaint = false;
    SetWindowPos(panel, nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER);
    RECT placed{};
    GetWindowRect(docked, &placed);
    // Maps from screen coordinates to the panel's client coordinates, where the expected numbers
    // are given.
    MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed.left, 2);
    EXPECT_EQ(placed.top, 40);
    EXPECT_EQ(placed.right, 198);
    EXPECT_EQ(placed.bottom, 150);
    EXPECT_TRUE(w.Record().containers[0].needsFullPaint);
}

// A toolbar that holds a window is a container of it too: container procedure, then the
// toolbar's, then its own. Registering its parent again keeps one of each.
TEST(ContainerRegistration, ToolbarWithChildIsAContainerAndRegistersOnce) {
    HWND toolbar = nullptr, inside = nullptr;
    SkinnedTestWindow w(ContainerWindow([&](HWND window) {
        toolbar = MakeChild(window, TOOLBARCLASSNAMEW, L"", CCS_NORESIZE | CCS_NOPARENTALIGN, {10, 30, 300, 60});
        inside = MakeChild(toolbar, WC_BUTTONW, L"里面", BS_PUSHBUTTON, {200, 2, 280, 26});
    }));
    SkinWindowRecord& record = w.Record();
    // The toolbar was registered while the window was built, with no explicit call, both as a
    // toolbar and as a container.
    ASSERT_EQ(record.toolbars.Size(), 1);
    ASSERT_NE(ToolbarOf(toolbar), nullptr);
    EXPECT_EQ(NumberProperty(toolbar, kPropToolbarIndex), 1);
    EXPECT_EQ(NumberProperty(toolbar, kPropToolbarOwner), w.Index());
    ASSERT_EQ(record.containers.size(), 1u);
    EXPECT_FALSE(record.containers[0].fillsChildren);
    EXPECT_EQ(ProcedureOf(toolbar), &ContainerWindowProc);
    EXPECT_EQ(GetPropW(toolbar, kPropOldWindowProc), reinterpret_cast<HANDLE>(&ToolbarWindowProc));
    EXPECT_NE(ButtonOf(inside), nullptr);

    // Registers every child of the window again; the counts and chain below must not change.
    RegisterChildControls(w.Index(), w.Handle());
    EXPECT_EQ(record.toolbars.Size(), 1);
    EXPECT_EQ(record.containers.size(), 1u);
    EXPECT_NE(GetPropW(toolbar, kPropToolbarOldProc), reinterpret_cast<HANDLE>(&ToolbarWindowProc));
    // Reaches the toolbar's own procedure once instead of calling itself.
    InvalidateRect(toolbar, nullptr, TRUE);
    UpdateWindow(toolbar);
    // No buttons were ever added, so the native toolbar answers 0. Getting that answer shows the
    // chain ends in the platform's procedure.
    EXPECT_EQ(SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0), 0);
}

}  // namespace
}  // namespace lumbra::test
