// Both windows in their skinned frame: no system frame, the title buttons and what they do,
// minimising into the tray and back, the close button's hot look, and a help window opened and
// closed again and again without leaking.
#include "app/help_window.h"
#include "app/main_window_layout.h"
#include "controls/button/button_entry.h"
#include "controls/common/text_width.h"
#include "main_window_fixture.h"
#include "resource_usage.h"
#include "screenshot.h"
#include "skin/skin_table.h"
#include "skin/title_button_fade.h"

#include <commctrl.h>
#include <windowsx.h>

#include <chrono>
#include <cstdio>

namespace lumbra::test {
namespace {

std::vector<int> ButtonKinds(HWND window) {
    std::vector<int> kinds;
    if (const SkinWindowRecord* record = RecordOf(window)) {
        for (const TitleButton& button : record->titleButtons) kinds.push_back(button.kind);
    }
    return kinds;
}

LPARAM ButtonCentre(HWND window, int kind) {
    for (const TitleButton& button : RecordOf(window)->titleButtons) {
        if (button.kind == kind) {
            return MAKELPARAM(static_cast<int>(button.rect.X + button.rect.Width / 2),
                              static_cast<int>(button.rect.Y + button.rect.Height / 2));
        }
    }
    ADD_FAILURE() << "no title button of kind " << kind;
    return 0;
}

void ClickTitleButton(HWND window, int kind) {
    const LPARAM at = ButtonCentre(window, kind);
    SendMessageW(window, WM_MOUSEMOVE, 0, at);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(window, WM_LBUTTONUP, 0, at);
}

using SkinnedWindowsTest = MainWindowTest;

TEST_F(SkinnedWindowsTest, BothWindowsWearTheSkinnedFrameAtTheirDesignSizes) {
    struct Case {
        HWND window;
        int width, height;
        std::vector<int> kinds;
        const wchar_t* screenshot;
    };
    HWND help = HelpWindowShown();
    ASSERT_TRUE(help);
    // The help window first: it opens in front of the main window, and goes before the main
    // window's picture is taken.
    const Case cases[] = {
        {help, 480, 261, {kCloseButton}, L"help_window_frame"},
        {window_.Window(), 615, 458, {kHelpButton, kMenuButton, kMinimizeButton, kCloseButton}, L"main_window_frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const LONG_PTR style = GetWindowLongPtrW(c.window, GWL_STYLE);
        EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME));
        RECT client{}, frame{};
        GetClientRect(c.window, &client);
        GetWindowRect(c.window, &frame);
        EXPECT_EQ(client.right, c.width);
        EXPECT_EQ(client.bottom, c.height);
        EXPECT_EQ(frame.right - frame.left, c.width);
        EXPECT_EQ(ButtonKinds(c.window), c.kinds);
        const SkinWindowRecord* record = RecordOf(c.window);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->titleHeight, 110);
        EXPECT_EQ(record->statusHeight, 25);
        EXPECT_FALSE(record->userResizable);
        // A rounded region: the corner pixel lies outside it, the middle inside.
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        EXPECT_NE(GetWindowRgn(c.window, region), ERROR);
        EXPECT_FALSE(PtInRegion(region, 0, 0));
        EXPECT_TRUE(PtInRegion(region, c.width / 2, c.height / 2));
        DeleteObject(region);
        const ScreenCapture shot = SettledCapture(c.window);
        ASSERT_FALSE(shot.Empty());
        EXPECT_FALSE(SaveScreenshot(shot, c.screenshot).empty());
        if (c.window != help) continue;
        DestroyWindow(help);
        PumpFor(200);  // the main window repaints where the help window was
    }
}

// The activity lists lie on the navigation tab's pages, windows of their own between the tab
// control and the lists: they and their headers are skinned all the same.
TEST_F(SkinnedWindowsTest, ActivityListsOnTheTabPagesAreSkinned) {
    const SkinWindowRecord* record = RecordOf(window_.Window());
    ASSERT_NE(record, nullptr);
    for (const int id : {main_window::超级列表框_热门活动, main_window::超级列表框_最新活动}) {
        const HWND list = Control(id);
        EXPECT_NE(record->lists.Find(list), 0) << id;
        EXPECT_NE(record->headers.Find(reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0))), 0) << id;
    }
}

BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

// The caption a button has in its window's design: the main window's announcements are replaced
// by the site's texts once they arrive.
std::wstring DesignCaption(HWND mainWindow, HWND button, const ButtonEntry& entry) {
    if (GetAncestor(button, GA_ROOT) != mainWindow) return entry.caption;
    for (const ControlDef& def : main_window::Layout()) {
        if (def.id == GetDlgCtrlID(button)) return def.text;
    }
    return entry.caption;
}

// Where a caption may run: a picture beside it takes four fifths of the height and a gap, a check
// mark or a radio dot its column.
int CaptionRoom(HWND button, const ButtonEntry& entry) {
    RECT client;
    GetClientRect(button, &client);
    if (entry.kind == kDecoratedButton && entry.pictureBeside && !entry.picture.empty())
        return client.right - (client.bottom * 4 / 5 + 5);
    if (entry.kind == kCheckBox || entry.kind == kRadioButton) return client.right - 18;
    return client.right;
}

// At the design layout every skinned caption of both windows fits its room in the skin's font:
// "官方客服^Lirae" and the help window's questions were cut at the end.
TEST_F(SkinnedWindowsTest, EveryCaptionFitsItsRoom) {
    HWND help = HelpWindowShown();
    ASSERT_TRUE(help);
    int measured = 0;
    for (HWND window : {window_.Window(), help}) {
        std::vector<HWND> children;
        EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&children));
        for (HWND child : children) {
            const ButtonEntry* entry = ButtonOf(child);
            if (!entry) continue;
            const std::wstring caption = DesignCaption(window_.Window(), child, *entry);
            if (caption.empty()) continue;
            ++measured;
            const int width = MeasureTextWidth(caption, entry->fontFace, entry->fontSize, entry->fontStyle);
            EXPECT_GT(width, 1);
            EXPECT_LE(width, CaptionRoom(child, *entry))
                << "control " << GetDlgCtrlID(child) << ": " << caption.size() << " characters, font size "
                << entry->fontSize << ", style " << entry->fontStyle;
        }
    }
    EXPECT_GE(measured, 10) << "the announcements, customer-service buttons and questions";
}

TEST_F(SkinnedWindowsTest, HelpAndMenuButtonsOpenTheHelpWindowAndCloseEndsTheProgram) {
    HWND main = window_.Window();
    for (int kind : {kHelpButton, kMenuButton}) {
        SCOPED_TRACE(kind);
        if (HWND help = HelpWindowShown()) DestroyWindow(help);
        ASSERT_FALSE(HelpWindowOpen());
        ClickTitleButton(main, kind);
        EXPECT_TRUE(HelpWindowOpen());
    }
    // The help window's own close button closes only the help window.
    HWND help = HelpWindowOpen();
    ClickTitleButton(help, kCloseButton);
    EXPECT_FALSE(IsWindow(help));
    EXPECT_TRUE(IsWindowVisible(main));

    WaitForWorkersToEnd();
    ClickTitleButton(main, kCloseButton);
    EXPECT_EQ(RunMessageLoop(), 0);
    EXPECT_FALSE(IsWindow(main));
}

TEST_F(SkinnedWindowsTest, MinimiseSendsTheWindowIntoTheTrayAndItComesBackInItsFrame) {
    HWND main = window_.Window();
    if (HWND help = HelpWindowShown()) DestroyWindow(help);
    SetForegroundWindow(main);
    PumpFor(100);
    const ScreenCapture before = SettledCapture(main);
    ASSERT_FALSE(before.Empty());

    ClickTitleButton(main, kMinimizeButton);
    ASSERT_TRUE(PumpUntil([&] { return IsIconic(main) && !IsWindowVisible(main); }, 3000));
    SendMessageW(main, kTrayEvent, 0, WM_LBUTTONUP);
    ASSERT_TRUE(PumpUntil([&] { return !IsIconic(main) && IsWindowVisible(main); }, 3000));
    SetForegroundWindow(main);
    PumpFor(100);

    // The title band (caption, icon, buttons over the texture) shows as before.
    const ScreenCapture after = SettledCapture(main);
    ASSERT_EQ(after.Width(), before.Width());
    const RECT band{before.area.left, before.area.top, before.area.right, before.area.top + 24};
    EXPECT_EQ(after.Part(band), before.Part(band));
    EXPECT_FALSE(RecordOf(main)->minimized);
}

TEST_F(SkinnedWindowsTest, CloseButtonFadesInUnderTheMouse) {
    HWND main = window_.Window();
    if (HWND help = HelpWindowShown()) DestroyWindow(help);
    SetForegroundWindow(main);
    PumpFor(100);
    const ScreenCapture normal = SettledCapture(main);
    const LPARAM at = ButtonCentre(main, kCloseButton);
    SendMessageW(main, WM_MOUSEMOVE, 0, at);
    SendMessageW(main, WM_MOUSEHOVER, 0, at);
    for (int tick = 0; tick < 8; ++tick) SendMessageW(main, WM_TIMER, FadeTimerId(main), 0);
    PumpFor(100);  // Wine hands what was drawn outside a paint to the screen while the thread pumps
    const ScreenCapture hot = SettledCapture(main);
    ASSERT_FALSE(hot.Empty());
    EXPECT_FALSE(SaveScreenshot(hot, L"main_window_close_hot").empty());
    // Left of the glyph, in the upper half where the red layer is strongest.
    POINT centre{normal.area.left + GET_X_LPARAM(at) - 8, normal.area.top + 6};
    // The hot close button is laid over with red.
    const uint32_t was = normal.AtScreen(centre), is = hot.AtScreen(centre);
    EXPECT_GT(static_cast<int>((is >> 16) & 0xFF) - static_cast<int>((is >> 8) & 0xFF),
              static_cast<int>((was >> 16) & 0xFF) - static_cast<int>((was >> 8) & 0xFF) + 40)
        << std::hex << was << " -> " << is;
}

// Each help window brings its skin record, caches, tooltip and controls; they all go with it.
TEST_F(SkinnedWindowsTest, OpeningAndClosingTheHelpWindowLeaksNothing) {
    auto cycle = [](int times) {
        for (int i = 0; i < times; ++i) {
            if (HWND help = HelpWindowOpen()) DestroyWindow(help);
            HWND help = LoadHelpWindow();
            ASSERT_TRUE(help);
            PumpFor(0);
        }
    };
    ASSERT_TRUE(HelpWindowShown());  // the one the start opened counts in the table
    const int tableBefore = TheSkinTable().Size();
    // The heap and the caches settle first: under Wine the GDI count still rises by a few objects
    // up to about the fortieth window, then stays flat.
    cycle(60);
    const ResourceUsage before = MeasureResources();
    const auto start = std::chrono::steady_clock::now();
    cycle(200);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const ResourceUsage after = MeasureResources();
    std::printf("200 help windows opened, dressed and closed: %.1f ms each; GDI %lu -> %lu, USER %lu -> %lu\n",
                ms / 200, before.gdiObjects, after.gdiObjects, before.userObjects, after.userObjects);
    EXPECT_EQ(TheSkinTable().Size(), tableBefore);
    EXPECT_LE(after.gdiObjects, before.gdiObjects + 2);
    EXPECT_LE(after.userObjects, before.userObjects + 2);
    EXPECT_LE(after.threadWindows, before.threadWindows);
    EXPECT_LT(after.pagefile, before.pagefile + 2 * 1024 * 1024) << before.pagefile << " -> " << after.pagefile;
}

}  // namespace
}  // namespace lumbra::test
