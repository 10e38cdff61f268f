/*
 * Tests for applying the skin to a window: each case makes popup windows of a plain class whose
 * procedure only forwards to DefWindowProcW, calls ApplyWindowSkin with some options, and reads
 * the SkinWindowRecord that RecordOf finds for the window. The fixture starts a GDI+ session and
 * the skin engine once for the whole suite, and each test's windows are destroyed in TearDown. The
 * cases cover the title button layout, the title band's minimum and the defaults, the status
 * strip's cells, a repeated registration, lookups on windows with no record, and the order in
 * which child controls reach the control skin hooks, which are swapped for recorders and then
 * restored.
 */
#include "skin/apply_window_skin.h"

#include "draw/gdiplus_session.h"
#include "skin/control_skin_hooks.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/skinned_window_proc.h"
#include "skin/window_properties.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <utility>

namespace lumbra {
namespace {

// Default handling only, so every other behaviour the tests see comes from the procedure the skin
// installs over this one.
LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

constexpr wchar_t kPlainClass[] = L"LumbraRegistryTestWindow";

class SkinRegistryTest : public ::testing::Test {
protected:
    // The session lives in a static member until TearDownTestSuite resets it, so it spans every
    // test of the suite.
    static void SetUpTestSuite() {
        session_ = std::make_unique<GdiplusSession>();
        InitialiseSkinEngine();
        WNDCLASSW type{};
        type.lpfnWndProc = PlainWindowProc;
        type.hInstance = GetModuleHandleW(nullptr);
        type.lpszClassName = kPlainClass;
        RegisterClassW(&type);
    }
    static void TearDownTestSuite() { session_.reset(); }
    // Children created inside a test are not in windows_; Windows destroys them together with
    // their parent.
    void TearDown() override {
        for (HWND window : windows_) DestroyWindow(window);
    }

    // Every window is a popup at 0,0; the 500 × 300 default is the size the expected coordinates
    // below are worked from.
    HWND NewWindow(DWORD style, int width = 500, int height = 300) {
        HWND window = CreateWindowExW(0, kPlainClass, L"skinned", WS_POPUP | style, 0, 0, width, height, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
        windows_.push_back(window);
        return window;
    }
    // EXPECT_NE marks the test failed when the window has no record, but the test goes on.
    static SkinWindowRecord& Record(HWND window) {
        SkinWindowRecord* record = RecordOf(window);
        EXPECT_NE(record, nullptr);
        return *record;
    }

    static std::unique_ptr<GdiplusSession> session_;
    std::vector<HWND> windows_;
};

std::unique_ptr<GdiplusSession> SkinRegistryTest::session_;

TEST_F(SkinRegistryTest, TitleButtonsFollowTheStyleAndFlagsFromTheRightEdge) {
    struct Case {
        DWORD style;
        bool helpAndMenu;
        std::vector<int> kinds;
        int buttonsWidth;
    };
    // buttonsWidth is 27 for each button before close plus 41 for close: five buttons give 4 × 27
    // + 41 = 149, two give 68 and one gives 41.
    const Case cases[] = {
        {WS_MINIMIZEBOX | WS_MAXIMIZEBOX, true, {kHelpButton, kMenuButton, kMinimizeButton, kMaximizeButton, kCloseButton}, 149},
        {WS_MINIMIZEBOX, false, {kMinimizeButton, kCloseButton}, 68},
        {0, false, {kCloseButton}, 41},
    };
    for (const Case& c : cases) {
        // The width differs in every case, so it tells a failure's case apart.
        SCOPED_TRACE(c.buttonsWidth);
        HWND window = NewWindow(c.style);
        ApplySkinOptions options;
        options.helpButton = c.helpAndMenu;
        options.menuButton = c.helpAndMenu;
        ApplyWindowSkin(window, options);
        const SkinWindowRecord& record = Record(window);
        ASSERT_EQ(record.titleButtons.size(), c.kinds.size());
        EXPECT_EQ(record.buttonsWidth, c.buttonsWidth);
        // For the first case: 500 − 149 + 1 = 352.
        EXPECT_EQ(record.buttonsLeft, 500 - c.buttonsWidth + 1);
        const int count = static_cast<int>(c.kinds.size());
        for (int i = 0; i < count; ++i) {
            const TitleButton& button = record.titleButtons[static_cast<size_t>(i)];
            EXPECT_EQ(button.kind, c.kinds[static_cast<size_t>(i)]);
            // The buttons stand 27 apart and end 38 pixels short of the right edge with close.
            EXPECT_EQ(button.rect.X, 500.0f - 38 - 27 * (count - 1 - i));
            EXPECT_EQ(button.rect.Y, 1.0f);
            EXPECT_EQ(button.rect.Width, button.kind == kCloseButton ? 40.0f : 26.0f);
            EXPECT_EQ(button.rect.Height, 18.0f);
            EXPECT_EQ(button.width, button.kind == kCloseButton ? 38 : 26);
            EXPECT_FALSE(button.picture.empty());
            // Only the maximize button carries a second picture.
            EXPECT_EQ(button.altPicture.empty(), button.kind != kMaximizeButton);
        }
        // Windows made with style 0 lack WS_SYSMENU, so the skin adds it.
        EXPECT_TRUE(GetWindowLongPtrW(window, GWL_STYLE) & WS_SYSMENU);
    }
}

// A title height of 10 is raised to 25; the other fields keep their defaults and the picture mode
// follows the global theme.
TEST_F(SkinRegistryTest, TitleBandIsAtLeast25AndDefaultsApply) {
    HWND window = NewWindow(0);
    ApplySkinOptions options;
    options.titleHeight = 10;
    ApplyWindowSkin(window, options);
    const SkinWindowRecord& record = Record(window);
    EXPECT_EQ(record.titleHeight, 25);
    EXPECT_TRUE(record.titleBarEnabled);
    EXPECT_TRUE(record.userResizable);
    EXPECT_TRUE(record.showCaption);
    EXPECT_FALSE(record.titleGloss);
    EXPECT_EQ(record.statusHeight, 0);
    EXPECT_EQ(record.pictureMode, Skin().themePictureMode);
    EXPECT_EQ(record.maxTrackWidth, GetSystemMetrics(SM_CXSCREEN));
}

TEST_F(SkinRegistryTest, StatusCellsTakeTheirWidthsAndTheRestOfTheStrip) {
    HWND window = NewWindow(0, 500, 300);
    ApplySkinOptions options;
    options.statusHeight = 25;
    options.statusCells = std::vector<StatusCellDef>{{80, L"a", {}, 0}, {-1, L"b", {}, 0}, {60, L"c", {}, 0}};
    ApplyWindowSkin(window, options);
    const SkinWindowRecord& record = Record(window);
    // 300 − 3 − 25 − 1 = 271.
    const int y = 300 - 3 - 25 - 1;
    EXPECT_EQ(record.statusRect.left, 3);
    EXPECT_EQ(record.statusRect.top, y);
    // right and bottom hold the strip's width and height here: 500 − 3 − 3 = 494 and 25.
    EXPECT_EQ(record.statusRect.right, 494);
    EXPECT_EQ(record.statusRect.bottom, 25);
    // Each cell starts where the last one ends: 3, 3 + 80 = 83, 83 + 414 = 497; the cell given -1
    // gets 414, the strip's 494 less the 80 before it.
    const int xs[] = {3, 83, 497}, widths[] = {80, 414, 60};
    ASSERT_EQ(record.statusCellRects.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(record.statusCellRects[i].left, xs[i]);
        EXPECT_EQ(record.statusCellRects[i].top, y);
        EXPECT_EQ(record.statusCellRects[i].right, widths[i]);
        EXPECT_EQ(record.statusCellRects[i].bottom, 25);
    }

    // Without definitions one cell spans the strip, and keeps that width when the window grows.
    HWND plain = NewWindow(0, 400, 200);
    // statusHeight stays 25, so the strip is still laid out, now with no cell definitions.
    options.statusCells.reset();
    ApplyWindowSkin(plain, options);
    SetWindowPos(plain, nullptr, 0, 0, 600, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The layout is run again by hand after the resize; the single cell still reads 400 − 6 = 394.
    LayoutStatusStrip(FindSkinIndex(plain));
    const SkinWindowRecord& single = Record(plain);
    ASSERT_EQ(single.statusCellRects.size(), 1u);
    EXPECT_EQ(single.statusCellRects[0].left, 3);
    EXPECT_EQ(single.statusCellRects[0].right, 394);
}

// After the first call the window procedure is SkinnedWindowProc and the procedure it replaced
// sits both in kPropOldWindowProc and in the record.
TEST_F(SkinRegistryTest, SecondRegistrationChangesNothing) {
    HWND window = NewWindow(0);
    ApplyWindowSkin(window, {});
    const int size = TheSkinTable().Size();
    const auto skinned = GetWindowLongPtrW(window, GWLP_WNDPROC);
    HANDLE previous = GetPropW(window, kPropOldWindowProc);
    EXPECT_EQ(skinned, reinterpret_cast<LONG_PTR>(&SkinnedWindowProc));
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(reinterpret_cast<HANDLE>(Record(window).oldWindowProc), previous);

    // Subclassing a second time would save SkinnedWindowProc as its own predecessor; the checks
    // below show that the table, the procedure and the property are all unchanged.
    ApplyWindowSkin(window, {});
    EXPECT_EQ(TheSkinTable().Size(), size);
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), skinned);
    EXPECT_EQ(GetPropW(window, kPropOldWindowProc), previous);
    EXPECT_EQ(NumberProperty(window, kPropSkinIndex), FindSkinIndex(window));
}

// 0 means "not found": numbers start at 1, as FindContainerIndex's 1 for the first container
// shows.
TEST_F(SkinRegistryTest, HandlersAndLookupsIgnoreUnregisteredWindows) {
    HWND stranger = NewWindow(0);
    SetHelpButtonHandler(stranger, [](std::span<const std::int32_t>) {});
    EXPECT_EQ(FindSkinIndex(stranger), 0);
    EXPECT_EQ(FindOwnerSkinIndex(stranger), 0);
    EXPECT_EQ(FindContainerIndex(0, stranger), 0);

    HWND window = NewWindow(0);
    ApplyWindowSkin(window, {});
    HWND child = CreateWindowExW(0, L"BUTTON", L"x", WS_CHILD, 0, 0, 10, 10, window, nullptr, nullptr, nullptr);
    HWND grandchild = CreateWindowExW(0, L"BUTTON", L"y", WS_CHILD, 0, 0, 5, 5, child, nullptr, nullptr, nullptr);
    // The grandchild has no record of its own; the skinned window is found two parents up.
    EXPECT_EQ(FindOwnerSkinIndex(grandchild), FindSkinIndex(window));
    // The class name comes back as the system registered it, not as spelled in CreateWindowExW.
    EXPECT_EQ(ClassNameOf(child), L"Button");

    SkinWindowRecord& record = Record(window);
    ContainerElement& container = record.containers.emplace_back();
    container.window = child;
    container.fillsChildren = true;
    EXPECT_EQ(FindContainerIndex(FindSkinIndex(window), child), 1);
    // With the skinned window as the bound the search reaches the container; with the container
    // itself as the bound, or once fillsChildren is false, it finds nothing.
    EXPECT_EQ(FindActiveContainerAncestor(FindSkinIndex(window), grandchild, window), 1);
    EXPECT_EQ(FindActiveContainerAncestor(FindSkinIndex(window), grandchild, child), 0);
    record.containers.back().fillsChildren = false;
    EXPECT_EQ(FindActiveContainerAncestor(FindSkinIndex(window), grandchild, window), 0);
    // Emptied so the record holds no container when TearDown destroys the windows.
    record.containers.clear();
}

// Each hook call appends its label and control here; the loop clears it before each pass.
std::vector<std::pair<std::wstring, HWND>> gRegistered;

// Each label array makes a separate plain function with the hooks' signature; the int argument is
// ignored.
template <const wchar_t* Step>
void Note(int, HWND control) {
    gRegistered.emplace_back(Step, control);
}

// Named arrays with static storage, so that they can be template arguments.
constexpr wchar_t kPush[] = L"push", kCheck[] = L"check", kEdit[] = L"edit", kCombo[] = L"combo",
                  kList[] = L"list", kHeader[] = L"header", kToolbar[] = L"toolbar";

// Direct children go to the control skins class by class in a fixed order; a list view's header
// and a combo box's list come with their classes, and nothing goes when child skinning is off.
TEST_F(SkinRegistryTest, ChildControlsAreHandedOverInRegistrationOrder) {
    // The list view and toolbar classes must be loaded before windows of them can be created.
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    ControlSkinHooks& hooks = TheControlSkinHooks();
    // A copy of the real hooks, put back at the end so later tests use them.
    const ControlSkinHooks saved = hooks;
    hooks.registerPushButton = Note<kPush>;
    hooks.registerCheckBox = Note<kCheck>;
    hooks.registerEdit = Note<kEdit>;
    hooks.registerComboBox = Note<kCombo>;
    hooks.registerList = Note<kList>;
    hooks.registerHeader = Note<kHeader>;
    hooks.registerToolbar = Note<kToolbar>;

    for (bool skinChildren : {true, false}) {
        SCOPED_TRACE(skinChildren);
        gRegistered.clear();
        HWND window = NewWindow(0);
        auto child = [&](const wchar_t* className, DWORD style = 0, HWND parent = nullptr) {
            return CreateWindowExW(0, className, L"", WS_CHILD | style, 0, 0, 80, 80, parent ? parent : window,
                                   nullptr, nullptr, nullptr);
        };
        HWND toolbar = child(TOOLBARCLASSNAMEW, CCS_NORESIZE);
        HWND listView = child(WC_LISTVIEWW, LVS_REPORT);
        LVCOLUMNW column{};
        column.mask = LVCF_WIDTH;
        column.cx = 40;
        SendMessageW(listView, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
        HWND combo = child(L"ComboBox", CBS_DROPDOWN);
        HWND edit = child(L"Edit");
        HWND button = child(L"BUTTON");
        child(L"BUTTON", 0, button);  // a grandchild waits for its container
        HWND listBox = child(L"ListBox");

        // Child skinning is set only for this one call and switched back on at once, so the false
        // pass leaves the setting as other tests expect.
        SetSkinOptions(skinChildren, 0);
        ApplyWindowSkin(window, {});
        SetSkinOptions(true, 0);
        if (!skinChildren) {
            EXPECT_TRUE(gRegistered.empty());
            continue;
        }
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        GetComboBoxInfo(combo, &info);
        const auto header = reinterpret_cast<HWND>(SendMessageW(listView, LVM_GETHEADER, 0, 0));
        // The toolbar is created first yet registered last, and the one button reaches both the
        // push and check hooks; the grandchild button appears nowhere.
        const std::vector<std::pair<std::wstring, HWND>> expected = {
            {kPush, button},     {kCheck, button},   {kEdit, edit},          {kCombo, combo}, {kList, listBox},
            {kList, info.hwndList}, {kList, listView}, {kHeader, header}, {kToolbar, toolbar}};
        EXPECT_EQ(gRegistered, expected);
        // After skinning, the toolbar's background property holds the same handle as its image
        // list.
        EXPECT_EQ(GetPropW(toolbar, kPropBackgroundBitmap),
                  reinterpret_cast<HANDLE>(SendMessageW(toolbar, TB_GETIMAGELIST, 0, 0)));
    }
    hooks = saved;
}

}  // namespace
}  // namespace lumbra
