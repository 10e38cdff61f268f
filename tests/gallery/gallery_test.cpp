// Starts gallery.exe and checks that it keeps its promises: a skinned window holding every
// control class under its stable identifier and text, in the states the skin's tests rely on,
// laid out without overlaps.
#include "gallery/gallery_ids.h"
#include "lumbra_process.h"
#include "screenshot.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace lumbra::gallery {
namespace {

using namespace test;

// GALLERY_EXE must expand to a narrow string literal; written after L"" it joins the wide literal
// by adjacent-literal concatenation, giving a wchar_t path.
constexpr wchar_t kGalleryExe[] = L"" GALLERY_EXE;
// Pixel heights cut from the top and bottom of the window rectangle before the layout test checks
// that every control lies in what remains.
constexpr int kTitleBand = 30, kStatusStrip = 25;

// One promised control: identifier, window class as ClassOf reports it, and text compared after
// FirstLine cuts it at the first CRLF.
struct ExpectedControl {
    int id;
    const wchar_t* className;
    const wchar_t* text;  // the first line of the control's text
};

// Three tests walk this table: the content check, the disabled-state check and the layout check,
// so each entry added here must also be visible, enabled unless listed as disabled, and laid out
// inside exactly one group box.
constexpr ExpectedControl kExpected[] = {
    {kButtonsGroup, L"Button", L"Buttons"},
    {kPushButton, L"Button", L"Push"},
    {kPushButtonDisabled, L"Button", L"Disabled"},
    {kPushButtonDefault, L"Button", L"Default"},
    {kCheckBox, L"Button", L"Check box"},
    {kCheckBoxChecked, L"Button", L"Checked"},
    {kCheckBoxDisabled, L"Button", L"Unavailable"},
    {kThreeStateCheckBox, L"Button", L"Three-state"},
    {kAutoRadioChecked, L"Button", L"Auto radio"},
    {kAutoRadio, L"Button", L"Auto radio 2"},
    {kPlainRadio, L"Button", L"Plain radio"},
    {kToolbar, L"ToolbarWindow32", L"Toolbar"},
    {kTextGroup, L"Button", L"Edits and combo boxes"},
    {kEdit, L"Edit", L"Edit"},
    {kEditWithScrollBars, L"Edit", L"Scroll bars: this line runs on past the right edge of the box"},
    {kSimpleCombo, L"ComboBox", L"Simple"},
    {kDropDownCombo, L"ComboBox", L"Drop-down"},
    {kDropDownListCombo, L"ComboBox", L"Green"},
    {kRangesGroup, L"Button", L"Ranges"},
    {kTrackbarAtMaximum, L"msctls_trackbar32", L"Maximum"},
    {kTrackbarWithSelection, L"msctls_trackbar32", L"Selection"},
    {kVerticalTrackbar, L"msctls_trackbar32", L"Vertical"},
    {kProgressEmpty, L"msctls_progress32", L"0 %"},
    {kProgressPart, L"msctls_progress32", L"60 %"},
    {kVerticalProgressEmpty, L"msctls_progress32", L"Vertical 0 %"},
    {kVerticalProgressPart, L"msctls_progress32", L"Vertical 60 %"},
    {kUpDown, L"msctls_updown32", L"Up-down"},
    {kHorizontalUpDown, L"msctls_updown32", L"Left-right"},
    {kListsGroup, L"Button", L"Lists"},
    {kListBox, L"ListBox", L"List box"},
    {kReportList, L"SysListView32", L"Report"},
    {kReportHeader, L"SysHeader32", L"Header"},
    {kTreeView, L"SysTreeView32", L"Tree"},
    {kContainersGroup, L"Button", L"Pickers and containers"},
    {kIpAddress, L"SysIPAddress32", L"192.168.1.20"},
    {kDatePicker, L"SysDateTimePick32", L"6/15/2026"},
    {kTabControl, L"SysTabControl32", L"Tabs"},
    {kPanel, L"Static", L"Panel"},
    {kPictureStrip, L"LumbraGalleryStrip", L"Picture buttons"},
    {kTabSkinGroup, L"Button", L"Tab skin"},
    {kTabSkin, L"SysTabControl32", L"Tab skin"},
};

// When there is no CRLF, find gives npos and substr keeps the whole text.
std::wstring FirstLine(const std::wstring& text) { return text.substr(0, text.find(L"\r\n")); }

// The gallery runs in another process, so each send is limited to two seconds and abandoned if the
// target is hung; then result keeps its initial 0, the same value as a real zero answer.
LRESULT Ask(HWND control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(control, message, wParam, lParam, SMTO_ABORTIFHUNG, 2000, &result);
    return static_cast<LRESULT>(result);
}

// Outer window rectangle in screen coordinates, frame included; if the call fails, r stays all
// zeros.
RECT ScreenRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

// Shared edges count as inside, so a rectangle equal to outer passes.
bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The layout test decides group box or control by this rule alone: an identifier of 200 counts as
// a group box, 201 does not.
bool IsGroupBox(int id) { return id % 100 == 0; }

// One gallery for the whole suite: it only shows, so no test changes what another sees.
class GalleryTest : public testing::Test {
protected:
    // The gallery starts once for the suite, and its main window is looked up by process
    // identifier and class for up to 30 seconds; if either step fails, window_ stays null and
    // every test stops in SetUp.
    static void SetUpTestSuite() {
        gallery_ = std::make_unique<LumbraProcess>(kGalleryExe);
        if (gallery_->Started()) {
            window_ = WaitForWindow([] { return FindProcessWindow(gallery_->Id(), kWindowClass); }, 30000);
        }
    }
    static void TearDownTestSuite() { gallery_.reset(); }

    void SetUp() override { ASSERT_NE(window_, nullptr) << "the gallery window did not appear"; }

    // The one descendant with that identifier, or null when there is none or more than one.
    static HWND Control(int id) {
        // Descendants reaches windows nested inside other controls, such as the header inside the
        // report list; a second match returns null at once, so a duplicated identifier fails the
        // callers' null checks.
        HWND found = nullptr;
        for (HWND child : Descendants(window_)) {
            if (GetDlgCtrlID(child) != id) continue;
            if (found) return nullptr;
            found = child;
        }
        return found;
    }

    // Static, so the one process and window found in SetUpTestSuite serve every test of the
    // fixture.
    static inline std::unique_ptr<LumbraProcess> gallery_;
    static inline HWND window_ = nullptr;
};

// A skinned window is recognised by two properties: a Hw_lbID of at least 1 and a non-null
// Hw_hProc; the outer rectangle, frame included, must fit 1024 by 768.
TEST_F(GalleryTest, IsOneSkinnedWindowThatFitsTheSmallScreen) {
    EXPECT_EQ(SentWindowText(window_), kCaption);
    EXPECT_GE(reinterpret_cast<INT_PTR>(GetPropW(window_, L"Hw_lbID")), 1);
    EXPECT_NE(GetPropW(window_, L"Hw_hProc"), nullptr);
    const RECT r = ScreenRect(window_);
    EXPECT_LE(r.right - r.left, 1024);
    EXPECT_LE(r.bottom - r.top, 768);
}

// The control skins take the gallery's controls in as they take the program's.
TEST_F(GalleryTest, ControlsOfSkinnedKindsAreSkinnedAndTheThreeStateBoxIsNot) {
    // Each of these buttons, enabled, disabled, default, checked or not, must carry a Hw_lbID of
    // at least 1.
    for (int id : {kPushButton, kPushButtonDisabled, kPushButtonDefault, kCheckBox, kCheckBoxChecked,
                   kCheckBoxDisabled, kAutoRadioChecked, kAutoRadio}) {
        EXPECT_GE(reinterpret_cast<INT_PTR>(GetPropW(Control(id), L"Hw_lbID")), 1) << "control " << id;
    }
    // The three-state box must have no Hw_lbID property at all, so GetPropW returns null for it.
    EXPECT_EQ(GetPropW(Control(kThreeStateCheckBox), L"Hw_lbID"), nullptr);

    // Range controls of both orientations are held to the same rule as the buttons.
    for (int id : {kTrackbarAtMaximum, kTrackbarWithSelection, kVerticalTrackbar, kProgressEmpty, kProgressPart,
                   kVerticalProgressEmpty, kVerticalProgressPart, kUpDown, kHorizontalUpDown}) {
        EXPECT_GE(reinterpret_cast<INT_PTR>(GetPropW(Control(id), L"Hw_lbID")), 1) << "control " << id;
    }
}

// ASSERT_NE returns from the whole test, so the first missing control ends it, and SCOPED_TRACE
// names that control's identifier in the failure.
TEST_F(GalleryTest, HoldsEveryControlUnderItsIdentifierWithItsClassAndText) {
    for (const ExpectedControl& expected : kExpected) {
        SCOPED_TRACE(testing::Message() << "control " << expected.id);
        HWND control = Control(expected.id);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(IsWindowVisible(control));
        EXPECT_EQ(ClassOf(control), expected.className);
        EXPECT_EQ(FirstLine(SentWindowText(control)), expected.text);
    }
}

TEST_F(GalleryTest, ShowsTheStatesThatMatter) {
    struct StyleCase {
        int id;
        LONG mask, bits;
    };
    // Each style is masked before comparing: BS_CENTER is BS_LEFT | BS_RIGHT, so that mask tells
    // the three group alignments apart, and the mask 3 covers the two low bits where CBS_SIMPLE,
    // CBS_DROPDOWN and CBS_DROPDOWNLIST are 1, 2 and 3.
    const StyleCase styles[] = {
        {kThreeStateCheckBox, BS_TYPEMASK, BS_AUTO3STATE},
        {kAutoRadio, BS_TYPEMASK, BS_AUTORADIOBUTTON},
        {kPlainRadio, BS_TYPEMASK, BS_RADIOBUTTON},
        {kButtonsGroup, BS_LEFT | BS_RIGHT, BS_LEFT},
        {kTextGroup, BS_LEFT | BS_RIGHT, BS_CENTER},
        {kRangesGroup, BS_LEFT | BS_RIGHT, BS_RIGHT},
        {kEdit, WS_HSCROLL | WS_VSCROLL, 0},
        {kEditWithScrollBars, WS_HSCROLL | WS_VSCROLL, WS_HSCROLL | WS_VSCROLL},
        {kSimpleCombo, 3, CBS_SIMPLE},
        {kDropDownCombo, 3, CBS_DROPDOWN},
        {kDropDownListCombo, 3, CBS_DROPDOWNLIST},
        {kTrackbarAtMaximum, TBS_VERT, 0},
        {kVerticalTrackbar, TBS_VERT, TBS_VERT},
        {kProgressPart, PBS_VERTICAL, 0},
        {kVerticalProgressPart, PBS_VERTICAL, PBS_VERTICAL},
        {kUpDown, UDS_HORZ, 0},
        {kHorizontalUpDown, UDS_HORZ, UDS_HORZ},
        {kReportList, LVS_TYPEMASK, LVS_REPORT},
        {kTreeView, TVS_HASBUTTONS, TVS_HASBUTTONS},
    };
    for (const StyleCase& c : styles) {
        EXPECT_EQ(GetWindowLongW(Control(c.id), GWL_STYLE) & c.mask, c.bits) << "style of control " << c.id;
    }

    struct AnswerCase {
        int id;
        UINT message;
        WPARAM wParam;
        LRESULT expected;
    };
    // Worked answers: the first trackbar stands at 10 of a maximum of 10, the progress bar at 60
    // in a range whose low limit (wParam TRUE) is 0 and high limit (FALSE) is 100, the drop-down
    // list has its second item selected, and toolbar command 2 has no state bits, so it is not
    // enabled.
    const AnswerCase answers[] = {
        {kCheckBox, BM_GETCHECK, 0, BST_UNCHECKED},
        {kCheckBoxChecked, BM_GETCHECK, 0, BST_CHECKED},
        {kThreeStateCheckBox, BM_GETCHECK, 0, BST_INDETERMINATE},
        {kAutoRadioChecked, BM_GETCHECK, 0, BST_CHECKED},
        {kAutoRadio, BM_GETCHECK, 0, BST_UNCHECKED},
        {kDropDownListCombo, CB_GETCURSEL, 0, 1},
        {kTrackbarAtMaximum, TBM_GETPOS, 0, 10},
        {kTrackbarAtMaximum, TBM_GETRANGEMAX, 0, 10},
        {kTrackbarWithSelection, TBM_GETSELSTART, 0, 3},
        {kTrackbarWithSelection, TBM_GETSELEND, 0, 7},
        {kProgressEmpty, PBM_GETPOS, 0, 0},
        {kVerticalProgressEmpty, PBM_GETPOS, 0, 0},
        {kProgressPart, PBM_GETPOS, 0, 60},
        {kVerticalProgressPart, PBM_GETPOS, 0, 60},
        {kProgressPart, PBM_GETRANGE, TRUE, 0},
        {kProgressPart, PBM_GETRANGE, FALSE, 100},
        {kToolbar, TB_GETSTATE, 1, TBSTATE_ENABLED},
        {kToolbar, TB_GETSTATE, 2, 0},
        {kTabControl, TCM_GETITEMCOUNT, 0, 3},
    };
    // Ask gets no lParam here, so every case sends 0 there.
    for (const AnswerCase& c : answers) {
        EXPECT_EQ(Ask(Control(c.id), c.message, c.wParam), c.expected)
            << "message " << std::hex << c.message << std::dec << " to control " << c.id;
    }

    // Exact set equality means an extra disabled control fails the test as surely as a missing
    // one.
    std::set<int> disabled;
    for (const ExpectedControl& expected : kExpected) {
        if (!IsWindowEnabled(Control(expected.id))) disabled.insert(expected.id);
    }
    EXPECT_EQ(disabled, (std::set<int>{kPushButtonDisabled, kCheckBoxDisabled}));
}

// Each list must hold more than it shows: for the list box, a 100-pixel client height with
// 16-pixel items shows 6 whole items, so at least 7 are needed.
TEST_F(GalleryTest, ListsHaveMoreThanTheyShow) {
    HWND report = Control(kReportList);
    EXPECT_GT(Ask(report, LVM_GETITEMCOUNT), Ask(report, LVM_GETCOUNTPERPAGE));
    // The header is found by asking the report list for its own, and it must be the same window as
    // the control that carries the header identifier.
    EXPECT_EQ(reinterpret_cast<HWND>(Ask(report, LVM_GETHEADER)), Control(kReportHeader));
    EXPECT_GE(Ask(Control(kReportHeader), HDM_GETITEMCOUNT), 2);

    RECT listBox{};
    GetClientRect(Control(kListBox), &listBox);
    const LRESULT itemHeight = Ask(Control(kListBox), LB_GETITEMHEIGHT);
    // Guards the division below; Ask also gives 0 when its send times out.
    ASSERT_GT(itemHeight, 0);
    EXPECT_GT(Ask(Control(kListBox), LB_GETCOUNT), listBox.bottom / itemHeight);

    // One root item shows its children, the next one has children that it hides.
    HWND tree = Control(kTreeView);
    // Items are handles returned as LRESULT, with 0 for none; the second root is reached from the
    // first by TVGN_NEXT with the first's handle as lParam.
    const LRESULT first = Ask(tree, TVM_GETNEXTITEM, TVGN_ROOT);
    const LRESULT second = Ask(tree, TVM_GETNEXTITEM, TVGN_NEXT, first);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    EXPECT_NE(Ask(tree, TVM_GETNEXTITEM, TVGN_CHILD, first), 0);
    // The wanted bits go in lParam, and the answer is masked again, so other state bits set on the
    // item do not count.
    EXPECT_NE(Ask(tree, TVM_GETITEMSTATE, static_cast<WPARAM>(first), TVIS_EXPANDED) & TVIS_EXPANDED, 0);
    EXPECT_NE(Ask(tree, TVM_GETNEXTITEM, TVGN_CHILD, second), 0);
    EXPECT_EQ(Ask(tree, TVM_GETITEMSTATE, static_cast<WPARAM>(second), TVIS_EXPANDED) & TVIS_EXPANDED, 0);
}

// Between the title band and the status strip, no control covers another, and each lies in one
// group box.
TEST_F(GalleryTest, LaysTheControlsOutWithoutOverlaps) {
    // The part of the window, in screen coordinates, where every control must lie.
    RECT content = ScreenRect(window_);
    content.top += kTitleBand;
    content.bottom -= kStatusStrip;
    std::vector<std::pair<int, RECT>> groups, controls;
    for (const ExpectedControl& expected : kExpected) {
        if (expected.id == kReportHeader) continue;  // inside its list
        const RECT r = ScreenRect(Control(expected.id));
        EXPECT_TRUE(Inside(r, content)) << "control " << expected.id;
        (IsGroupBox(expected.id) ? groups : controls).emplace_back(expected.id, r);
    }
    // Each pair is tested once, since j starts past i; shared edges do not intersect, because
    // IntersectRect treats right and bottom as exclusive.
    for (size_t i = 0; i < controls.size(); ++i) {
        int holders = 0;
        // A control inside nested group boxes counts as held by two, and one outside every group
        // box by none; both fail.
        for (const auto& [id, group] : groups) holders += Inside(controls[i].second, group) ? 1 : 0;
        EXPECT_EQ(holders, 1) << "group boxes around control " << controls[i].first;
        for (size_t j = i + 1; j < controls.size(); ++j) {
            RECT common{};
            EXPECT_FALSE(IntersectRect(&common, &controls[i].second, &controls[j].second))
                << "controls " << controls[i].first << " and " << controls[j].first;
        }
    }
    // Group boxes must not overlap each other either, so none may sit inside another.
    for (size_t i = 0; i < groups.size(); ++i) {
        for (size_t j = i + 1; j < groups.size(); ++j) {
            RECT common{};
            EXPECT_FALSE(IntersectRect(&common, &groups[i].second, &groups[j].second))
                << "group boxes " << groups[i].first << " and " << groups[j].first;
        }
    }
    // The saved screenshot is for people to look at; an empty returned path fails the check.
    EXPECT_FALSE(SaveScreenshot(SettledCapture(window_), L"gallery_test").empty());
}

// The strip's first cell shows the house tile's red ground left of the house, under the selected
// look; the strip carries its record and the procedure it replaced.
TEST_F(GalleryTest, ShowsThePictureButtonStrip) {
    HWND strip = Control(kPictureStrip);
    ASSERT_NE(strip, nullptr);
    // The strip is checked for the same two properties that mark the skinned main window.
    EXPECT_GE(reinterpret_cast<INT_PTR>(GetPropW(strip, L"Hw_lbID")), 1);
    EXPECT_NE(GetPropW(strip, L"Hw_hProc"), nullptr);
    const ScreenCapture capture = SettledCapture(window_);
    ASSERT_FALSE(capture.Empty());
    const RECT r = ScreenRect(strip);
    // 62 x 64 cells: the picture is 41.6 pixels square at (10.2, 3); the tile's red lies left of the house.
    const uint32_t red = capture.AtScreen(POINT{r.left + 16, r.top + 24});
    // Bits 16 to 23 are read as red and bits 8 to 15 as green; red must exceed green by more than
    // 60.
    EXPECT_GT(static_cast<int>((red >> 16) & 0xFF) - static_cast<int>((red >> 8) & 0xFF), 60) << std::hex << red;
}

// The tab skin's animation sits at the right end of its page and goes through its frames.
TEST_F(GalleryTest, TabSkinPlaysItsAnimation) {
    const HWND tab = Control(kTabSkin);
    ASSERT_NE(tab, nullptr);
    // The tab skin is recognised by its own property, Wxk_LBID, not Hw_lbID.
    EXPECT_GE(reinterpret_cast<INT_PTR>(GetPropW(tab, L"Wxk_LBID")), 1);
    const RECT r = ScreenRect(tab);
    // A 32-pixel square, 388 pixels from the tab's left edge and 6 from its top.
    const RECT animation{r.left + 388, r.top + 6, r.left + 420, r.top + 38};
    std::set<std::vector<uint32_t>> looks;
    // Up to 40 samples 50 ms apart, about two seconds in all, stopping once four different images
    // are seen; the set drops identical frames, and empty captures are skipped.
    for (int i = 0; i < 40 && looks.size() < 4; ++i) {
        const ScreenCapture capture = CaptureScreen(tab);
        if (!capture.Empty()) looks.insert(capture.Part(animation));
        Sleep(50);
    }
    EXPECT_GE(looks.size(), 4u) << "different frames seen";
}

// A gallery of its own, for tests that change what it shows.
HWND OpenWindow(const LumbraProcess& gallery) {
    // Waits up to 30 seconds, like the suite's setup, but on a process the caller owns, so a test
    // may change that gallery without touching the shared one.
    return gallery.Started() ? WaitForWindow([&] { return FindProcessWindow(gallery.Id(), kWindowClass); }, 30000)
                             : nullptr;
}

// Its owner checks a plain radio button; the gallery does so when it is clicked.
TEST(GalleryProcess, ChecksThePlainRadioButtonWhenClicked) {
    // A gallery of its own, so the click leaves the shared gallery's radio states, which
    // ShowsTheStatesThatMatter checks, as they were.
    LumbraProcess gallery(kGalleryExe);
    HWND window = OpenWindow(gallery);
    ASSERT_NE(window, nullptr);
    HWND radio = GetDlgItem(window, kPlainRadio);
    ASSERT_EQ(Ask(radio, BM_GETCHECK), BST_UNCHECKED);
    // Ask waits for the click's send to return before the state is read below.
    Ask(radio, BM_CLICK);
    EXPECT_EQ(Ask(radio, BM_GETCHECK), BST_CHECKED);
}

TEST(GalleryProcess, EndsWithCodeZeroWhenClosed) {
    LumbraProcess gallery(kGalleryExe);
    HWND window = OpenWindow(gallery);
    ASSERT_NE(window, nullptr);
    // Posted rather than sent, so the test does not wait on the close itself; an empty result from
    // WaitForExit after ten seconds fails the comparison too.
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(gallery.WaitForExit(10000), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace lumbra::gallery
