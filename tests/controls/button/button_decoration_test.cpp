// Decorating push buttons of skinned windows with a picture and a tooltip.
#include "tests/controls/common/control_test_environment.h"
#include "controls/button/button_decoration.h"
#include "controls/button/button_entry.h"
#include "skin/skin_table.h"
#include "skin/title_glyphs.h"
#include "skin/window_properties.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace lumbra {
namespace {

// Reads the text of the tool with id 1 under owner. The wParam of 80 is the buffer length in
// characters. The zeroed buffer makes the result an empty string if nothing is copied.
std::wstring ToolText(HWND tooltip, HWND owner) {
    wchar_t text[80] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = owner;
    tool.uId = 1;
    tool.lpszText = text;
    SendMessageW(tooltip, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
    return text;
}

// A second decoration must update the button's one element and one tool in place. It must not add
// a second element or tool.
TEST(DecorateButton, TwiceKeepsOneElementAndOneToolWithTheSecondPictureAndTip) {
    test::SkinnedTestWindow window(test::ControlWindow({{L"BUTTON", BS_PUSHBUTTON, {20, 40, 120, 90}, L"客服"}}));
    const HWND button = window.Child(0);
    // Keeps the procedure stored when the window was skinned. A second subclassing during
    // decoration would replace it with the skin's own procedure.
    const auto platformProc = reinterpret_cast<LONG_PTR>(GetPropW(button, kPropOldWindowProc));
    const ByteBuffer first = TitleGlyphPicture(TitleGlyph::kHelp), second = TitleGlyphPicture(TitleGlyph::kClose);

    // The third argument goes with pictureBeside: 1 here gives true, and 0 in the next test gives
    // false.
    ASSERT_TRUE(DecorateButton(button, first, 1, L"官方公告信息"));
    ASSERT_TRUE(DecorateButton(button, second, 1, L"官方认证客服"));

    // Two calls still leave one element in the window's button list.
    ASSERT_EQ(window.Record().buttons.Size(), 1);
    const ButtonEntry* entry = ButtonOf(button);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->kind, kDecoratedButton);
    EXPECT_EQ(entry->picture, second);
    EXPECT_TRUE(entry->pictureBeside);
    // The caption stays the window text, not either tip.
    EXPECT_EQ(entry->caption, L"客服");
    const HWND tooltip = entry->tooltip.GetHandle();
    ASSERT_TRUE(tooltip);
    // With one tool, the second tip replaced the first text rather than adding a tool beside it.
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 1);
    EXPECT_EQ(ToolText(tooltip, button), L"官方认证客服");
    EXPECT_TRUE(GetWindowLongPtrW(button, GWL_STYLE) & BS_OWNERDRAW);
    // Subclassed once: the kept procedure is still the platform's.
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(GetPropW(button, kPropOldWindowProc)), platformProc);
}

// A child made after skinning is not in the record. Decorating appends it. An empty tip creates no
// tooltip, and a later call with a tip creates one.
TEST(DecorateButton, AButtonNotRegisteredYetIsAppendedAndAnEmptyTipMakesNoTooltip) {
    test::SkinnedTestWindow window(test::ControlWindow());
    const HWND button = CreateWindowExW(0, L"BUTTON", L"公告", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 40, 100, 40,
                                        window.Handle(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(DecorateButton(button, TitleGlyphPicture(TitleGlyph::kMenu), 0, L""));
    ASSERT_EQ(window.Record().buttons.Size(), 1);
    // Elements are numbered from 1, so the first button in an empty list gets 1.
    EXPECT_EQ(NumberProperty(button, kPropSkinIndex), 1);
    EXPECT_EQ(NumberProperty(button, kPropOwnerIndex), window.Index());
    const ButtonEntry* entry = ButtonOf(button);
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->pictureBeside);
    EXPECT_FALSE(entry->tooltip.GetHandle());
    // The appended button also gets a font face, so its caption can be drawn.
    EXPECT_FALSE(entry->fontFace.empty());

    // entry is read again after this call, so the element is expected to stay at the same address.
    ASSERT_TRUE(DecorateButton(button, TitleGlyphPicture(TitleGlyph::kMenu), 0, L"新手帮助"));
    EXPECT_EQ(ToolText(entry->tooltip.GetHandle(), button), L"新手帮助");
}

// The parent is never skinned. The call must return false and leave style, procedure and
// properties exactly as they were.
TEST(DecorateButton, AButtonOfAnUnskinnedWindowIsRefused) {
    const HWND plain = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    const HWND button = CreateWindowExW(0, L"BUTTON", L"b", WS_CHILD | BS_PUSHBUTTON, 10, 10, 80, 30, plain, nullptr,
                                        nullptr, nullptr);
    // Captured before the call so a refusal can be shown to change nothing.
    const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
    const LONG_PTR proc = GetWindowLongPtrW(button, GWLP_WNDPROC);
    EXPECT_FALSE(DecorateButton(button, TitleGlyphPicture(TitleGlyph::kHelp), 1, L"tip"));
    EXPECT_EQ(GetWindowLongPtrW(button, GWL_STYLE), style);
    EXPECT_EQ(GetWindowLongPtrW(button, GWLP_WNDPROC), proc);
    EXPECT_FALSE(GetPropW(button, kPropSkinIndex));
    // Destroying the parent also destroys the button, its child.
    DestroyWindow(plain);
}

}  // namespace
}  // namespace lumbra
