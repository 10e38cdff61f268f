#include "skin/tooltip_object.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace lumbra {
namespace {

struct ToolSeen {
    RECT rect;
    std::wstring text;
};

// What the tooltip window holds for one tool of owner, read back through its own messages.
std::optional<ToolSeen> ReadTool(HWND tooltip, HWND owner, UINT_PTR id) {
    wchar_t text[80] = {};
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.hwnd = owner;
    info.uId = id;
    info.lpszText = text;
    if (!SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info))) return std::nullopt;
    const RECT rect = info.rect;
    text[0] = 0;
    info.lpszText = text;
    SendMessageW(tooltip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&info));
    return ToolSeen{rect, text};
}

class TooltipObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
        InitCommonControlsEx(&classes);
        owner_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 100, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(owner_, nullptr);
    }
    void TearDown() override { DestroyWindow(owner_); }

    HWND owner_ = nullptr;
};

TEST_F(TooltipObjectTest, ToolsKeepTheirOwnTextsAndRectangles) {
    TooltipObject tips;
    ASSERT_NE(tips.Create(owner_), nullptr);
    EXPECT_EQ(tips.Owner(), owner_);
    tips.AddTool(RECT{150, 1, 176, 19}, L"帮助", 1);
    tips.AddTool(RECT{258, 1, 298, 19}, L"关闭", 2);

    struct Expected {
        UINT_PTR id;
        RECT rect;
        const wchar_t* text;
    };
    auto expectTools = [&](std::initializer_list<Expected> tools) {
        for (const Expected& tool : tools) {
            SCOPED_TRACE(tool.id);
            const auto seen = ReadTool(tips.GetHandle(), owner_, tool.id);
            ASSERT_TRUE(seen.has_value());
            EXPECT_TRUE(EqualRect(&seen->rect, &tool.rect));
            EXPECT_EQ(seen->text, tool.text);
        }
        EXPECT_EQ(SendMessageW(tips.GetHandle(), TTM_GETTOOLCOUNT, 0, 0), 2);
    };
    expectTools({{1, {150, 1, 176, 19}, L"帮助"}, {2, {258, 1, 298, 19}, L"关闭"}});

    // Changing one tool leaves the other alone.
    tips.SetToolRect(2, RECT{240, 1, 280, 19});
    tips.SetToolText(1, L"主菜单");
    expectTools({{1, {150, 1, 176, 19}, L"主菜单"}, {2, {240, 1, 280, 19}, L"关闭"}});

    // A tool that was never added: nothing changes and it does not appear.
    tips.SetToolText(3, L"最小化");
    tips.SetToolRect(3, RECT{0, 0, 10, 10});
    expectTools({{1, {150, 1, 176, 19}, L"主菜单"}, {2, {240, 1, 280, 19}, L"关闭"}});
    EXPECT_FALSE(ReadTool(tips.GetHandle(), owner_, 3).has_value());

    tips.RemoveTool(1);
    EXPECT_FALSE(ReadTool(tips.GetHandle(), owner_, 1).has_value());
    EXPECT_EQ(SendMessageW(tips.GetHandle(), TTM_GETTOOLCOUNT, 0, 0), 1);
}

BOOL CALLBACK CountTooltipWindow(HWND window, LPARAM count) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (lstrcmpiW(name, TOOLTIPS_CLASSW) == 0) ++*reinterpret_cast<int*>(count);
    return TRUE;
}

int TooltipWindowsOfThisThread() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountTooltipWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

// Most tools are never pointed at: a prepared tooltip makes its window only when the owner
// first relays a mouse message, with everything it was given before.
TEST_F(TooltipObjectTest, APreparedTooltipMakesItsWindowAtTheFirstMouseMessageWithItsTools) {
    const int before = TooltipWindowsOfThisThread();
    TooltipObject tips;
    tips.Prepare(owner_);
    tips.AddTool(RECT{150, 1, 176, 19}, L"帮助", 1);
    tips.AddTool(RECT{258, 1, 298, 19}, L"关闭", 2);
    tips.SetToolText(2, L"关闭窗口");
    tips.SetBackColour(RGB(1, 2, 3));
    EXPECT_EQ(tips.Owner(), owner_);
    EXPECT_EQ(TooltipWindowsOfThisThread(), before);
    // Messages other than the mouse's pass by.
    tips.Relay(WM_PAINT, 0, 0);
    tips.Relay(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(TooltipWindowsOfThisThread(), before);

    tips.Relay(WM_MOUSEMOVE, 0, MAKELPARAM(160, 10));
    EXPECT_EQ(TooltipWindowsOfThisThread(), before + 1);
    const HWND window = tips.GetHandle();
    ASSERT_TRUE(IsWindow(window));
    EXPECT_EQ(SendMessageW(window, TTM_GETTOOLCOUNT, 0, 0), 2);
    const auto closing = ReadTool(window, owner_, 2);
    ASSERT_TRUE(closing.has_value());
    EXPECT_EQ(closing->text, L"关闭窗口");
    EXPECT_EQ(SendMessageW(window, TTM_GETTIPBKCOLOR, 0, 0), RGB(1, 2, 3));
    tips.Relay(WM_MOUSEMOVE, 0, MAKELPARAM(160, 10));
    EXPECT_EQ(tips.GetHandle(), window);
    EXPECT_EQ(TooltipWindowsOfThisThread(), before + 1);

    tips.Destroy();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(TooltipWindowsOfThisThread(), before);
}

bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > milliseconds) return false;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(5);
    }
    return true;
}

// The tooltip does not watch its owner: what shows it is the moves the owner's procedure relays,
// and a press hides it again.
TEST_F(TooltipObjectTest, ATipShowsFromRelayedMovesAndAPressHidesIt) {
    // A label lets the mouse through to what lies below; the tip is for a window that takes it.
    const HWND owner = CreateWindowExW(WS_EX_TOPMOST, L"BUTTON", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, nullptr,
                                       nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(owner, nullptr);
    TooltipObject tips;
    tips.Prepare(owner);
    tips.AddTool(RECT{150, 1, 176, 19}, L"帮助", 1);
    SetCursorPos(160, 10);
    // The first move, beside the tool, makes the window; the tip comes from the moves after it.
    tips.Relay(WM_MOUSEMOVE, 0, MAKELPARAM(10, 50));
    const HWND window = tips.GetHandle();
    ASSERT_TRUE(IsWindow(window));
    SendMessageW(window, TTM_SETDELAYTIME, TTDT_INITIAL, 1);
    tips.Relay(WM_MOUSEMOVE, 0, MAKELPARAM(161, 10));
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(window) != FALSE; }, 3000)) << "no tip from relayed moves";
    tips.Relay(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(161, 10));
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(window) == FALSE; }, 3000)) << "a press left the tip up";
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 5, GetSystemMetrics(SM_CYSCREEN) - 5);
    tips.Destroy();
    DestroyWindow(owner);
}

TEST_F(TooltipObjectTest, WindowGoesWithTheObjectThatOwnsItLast) {
    HWND first = nullptr;
    HWND moved = nullptr;
    {
        TooltipObject tips;
        first = tips.Create(owner_);
        ASSERT_TRUE(IsWindow(first));
        // A second Create replaces the window instead of leaving the first behind.
        moved = tips.Create(owner_, true);
        EXPECT_FALSE(IsWindow(first));
        ASSERT_TRUE(IsWindow(moved));
        EXPECT_NE(GetWindowLongPtrW(moved, GWL_STYLE) & TTS_BALLOON, 0);

        TooltipObject taken(std::move(tips));
        EXPECT_EQ(tips.GetHandle(), nullptr);
        EXPECT_EQ(taken.GetHandle(), moved);
    }
    EXPECT_FALSE(IsWindow(moved));
}

}  // namespace
}  // namespace lumbra
