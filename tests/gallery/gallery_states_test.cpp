// The gallery in its own process's hands: every control class in each state a user meets
// (normal, hot, pressed, focused, disabled), one screenshot per state for people to look at,
// and a check that the driven controls really change their look.
#include "controls/control_skins.h"
#include "draw/gdiplus_session.h"
#include "gallery/gallery_ids.h"
#include "gallery/gallery_window.h"
#include "screenshot.h"
#include "skin/skin_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lumbra::gallery {
namespace {

using test::ScreenCapture;

void Pump(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(5);
    } while (GetTickCount() - start < milliseconds);
}

RECT ScreenRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

// How many pixels of a part of the screen differ between two captures of the gallery.
int ChangedPixels(const ScreenCapture& before, const ScreenCapture& after, const RECT& part) {
    const std::vector<uint32_t> a = before.Part(part);
    const std::vector<uint32_t> b = after.Part(part);
    if (a.size() != b.size()) return -1;
    int changed = 0;
    for (size_t i = 0; i < a.size(); ++i) changed += a[i] != b[i] ? 1 : 0;
    return changed;
}

int ChangedPixels(const ScreenCapture& before, const ScreenCapture& after, HWND control) {
    return ChangedPixels(before, after, ScreenRect(control));
}

class GalleryStates : public testing::Test {
protected:
    static void SetUpTestSuite() {
        session_ = std::make_unique<GdiplusSession>();
        InitialiseSkinEngine();
        InstallControlSkins();
        gallery_ = std::make_unique<GalleryWindow>();
        if (session_->Ok() && gallery_->Open()) window_ = gallery_->Window();
        SetForegroundWindow(window_);
        ParkCursor();
    }
    static void TearDownTestSuite() {
        gallery_.reset();
        session_.reset();
    }

    void SetUp() override { ASSERT_NE(window_, nullptr) << "the gallery did not open"; }

    static void ParkCursor() { SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2); }
    static HWND Control(int id) { return GetDlgItem(window_, id); }

    // What the screen shows once painting settles, saved under the state's name. Hot looks are
    // painted by the mouse move alone, so a full repaint would wipe them: only settled states
    // repaint first.
    static ScreenCapture Shoot(const wchar_t* state, bool repaintFirst = true) {
        if (repaintFirst) RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        Pump(150);
        ScreenCapture shot = test::SettledCapture(window_);
        EXPECT_FALSE(test::SaveScreenshot(shot, std::wstring(L"gallery_") + state).empty()) << "state " << state;
        return shot;
    }

    static inline std::unique_ptr<GdiplusSession> session_;
    static inline std::unique_ptr<GalleryWindow> gallery_;
    static inline HWND window_ = nullptr;
};

TEST_F(GalleryStates, EachStateShowsOnTheControlsThatHaveIt) {
    const ScreenCapture normal = Shoot(L"normal");
    ASSERT_FALSE(normal.Empty());
    HWND push = Control(kPushButton);
    constexpr LPARAM kInside = MAKELPARAM(10, 10);
    // A look the user cannot tell from the last one is no state at all: a tenth of the
    // button's pixels at least must change.
    RECT client{};
    GetClientRect(push, &client);
    const int enough = client.right * client.bottom / 10;

    // The cursor really over the button, or the hover ends at the next leave check.
    const RECT at = ScreenRect(push);
    SetCursorPos(at.left + 10, at.top + 10);
    SendMessageW(push, WM_MOUSEMOVE, 0, kInside);
    const ScreenCapture hot = Shoot(L"hot", false);
    EXPECT_GT(ChangedPixels(normal, hot, push), enough) << "hot";

    SendMessageW(push, WM_LBUTTONDOWN, MK_LBUTTON, kInside);
    const ScreenCapture pressed = Shoot(L"pressed", false);
    EXPECT_GT(ChangedPixels(hot, pressed, push), enough) << "pressed";
    // Released outside: no click, and the button keeps the focus the press gave it.
    SendMessageW(push, WM_LBUTTONUP, 0, MAKELPARAM(-20, -20));
    SendMessageW(push, WM_MOUSELEAVE, 0, 0);
    ParkCursor();
    SetFocus(push);
    const ScreenCapture focused = Shoot(L"focused");
    EXPECT_GT(ChangedPixels(normal, focused, push), 0) << "focused";
    SetFocus(nullptr);

    std::vector<HWND> enabled;
    for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowEnabled(child)) enabled.push_back(child);
    }
    for (HWND child : enabled) EnableWindow(child, FALSE);
    const ScreenCapture disabled = Shoot(L"disabled");
    for (HWND child : enabled) EnableWindow(child, TRUE);
    for (int id : {kPushButton, kCheckBox, kAutoRadioChecked}) {
        EXPECT_GT(ChangedPixels(normal, disabled, Control(id)), 0) << "disabled control " << id;
    }
    // Controls without a disabled look of the platform's own are greyed over most of their area.
    for (int id : {kTrackbarAtMaximum, kProgressPart, kReportList, kTreeView, kTabControl}) {
        RECT area{};
        GetClientRect(Control(id), &area);
        EXPECT_GT(ChangedPixels(normal, disabled, Control(id)), area.right * area.bottom / 3) << "disabled control " << id;
    }
    Shoot(L"normal_again");
}

// The panel, a static dressed as a container, shows its caption where the static would.
TEST_F(GalleryStates, ThePanelShowsItsCaption) {
    HWND panel = Control(kPanel);
    const ScreenCapture captioned = Shoot(L"panel_captioned");
    SetWindowTextW(panel, L"");
    const ScreenCapture blank = Shoot(L"panel_blank");
    SetWindowTextW(panel, L"Panel");
    // Centred both ways: the caption's middle row changes, its top quarter does not.
    RECT at = ScreenRect(panel);
    const int middle = (at.top + at.bottom) / 2;
    EXPECT_GT(ChangedPixels(blank, captioned, RECT{at.left, middle - 3, at.right, middle + 3}), 10);
    EXPECT_EQ(ChangedPixels(blank, captioned, RECT{at.left, at.top + 4, at.right, at.top + (at.bottom - at.top) / 4}), 0);
}

// In translucent mode a list shows the window's background where it has no items, as the
// edit and the lists beside it do: the simple combo box's list below its three items.
TEST_F(GalleryStates, AListsEmptyAreaShowsTheBackground) {
    HWND list = GetWindow(Control(kSimpleCombo), GW_CHILD);
    while (list && SendMessageW(list, LB_GETCOUNT, 0, 0) != 3) list = GetWindow(list, GW_HWNDNEXT);
    ASSERT_TRUE(list);
    const ScreenCapture shot = Shoot(L"normal");
    RECT empty = ScreenRect(list);
    empty.top = empty.bottom - 30;
    empty.left += 4;
    empty.right -= 4;
    const std::vector<uint32_t> pixels = shot.Part(empty);
    ASSERT_FALSE(pixels.empty());
    size_t white = 0;
    for (uint32_t pixel : pixels) white += (pixel & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_LT(white, pixels.size() / 10);
}

// In translucent mode an IP-address control shows the background behind its fields and dots,
// as the date picker beside it does.
TEST_F(GalleryStates, AnAddressControlShowsTheBackground) {
    const ScreenCapture shot = Shoot(L"normal");
    RECT area = ScreenRect(Control(kIpAddress));
    InflateRect(&area, -3, -3);
    const std::vector<uint32_t> pixels = shot.Part(area);
    ASSERT_FALSE(pixels.empty());
    size_t white = 0;
    for (uint32_t pixel : pixels) white += (pixel & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_LT(white, pixels.size() / 10);
}

// The pointer over a combo box shows its hot look, wherever in the box it is: over its own
// area or over the edit or list inside it, which get the mouse messages then.
TEST_F(GalleryStates, ComboBoxesShowTheirHotLookUnderThePointer) {
    for (int id : {kSimpleCombo, kDropDownCombo, kDropDownListCombo}) {
        SCOPED_TRACE(id);
        HWND combo = Control(id);
        const ScreenCapture normal = Shoot(L"combo_normal");
        const RECT at = ScreenRect(combo);
        POINT point{at.left + 20, at.top + 10};
        SetCursorPos(point.x, point.y);
        HWND under = WindowFromPoint(point);
        ASSERT_TRUE(under == combo || IsChild(combo, under));
        ScreenToClient(under, &point);
        SendMessageW(under, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        const ScreenCapture hot = Shoot(L"combo_hot", false);
        // The accent frame round the box at least.
        EXPECT_GT(ChangedPixels(normal, hot, combo), at.right - at.left);
        SendMessageW(under, WM_MOUSELEAVE, 0, 0);
        ParkCursor();
    }
}

}  // namespace
}  // namespace lumbra::gallery
