// A group box made a container: notifications and commands of the controls inside it go to its
// top-level window, the colour requests get the plain look, and everything else still reaches
// the box's own procedure.
#include "app/plain_containers.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <vector>

namespace lumbra::test {
namespace {

constexpr LRESULT kRootAnswer = 77;
constexpr int kBoxId = 40;
constexpr int kInnerId = 41;

struct Arrival {
    UINT message;
    WPARAM wParam;
    UINT code;  // WM_NOTIFY's code, 0 otherwise
};

std::vector<Arrival>& RootArrivals() {
    static std::vector<Arrival> arrivals;
    return arrivals;
}

LRESULT CALLBACK RootProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        RootArrivals().push_back({message, wParam, 0});
        return kRootAnswer;
    case WM_NOTIFY:
        RootArrivals().push_back({message, wParam, reinterpret_cast<const NMHDR*>(lParam)->code});
        return kRootAnswer;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

BOOL CALLBACK CountProperty(HWND, LPWSTR, HANDLE, ULONG_PTR count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

int PropertyCount(HWND window) {
    int count = 0;
    EnumPropsExW(window, CountProperty, reinterpret_cast<LPARAM>(&count));
    return count;
}

// A top-level window holding a plain child that holds the group box, so that what the box hands
// on must skip its parent.
class BoxInWindow {
public:
    BoxInWindow() {
        static const ATOM atom = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = RootProc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = L"PlainContainersTestRoot";
            return RegisterClassW(&wc);
        }();
        root_ = CreateWindowExW(0, MAKEINTATOM(atom), L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        const HWND middle = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, root_, nullptr,
                                            GetModuleHandleW(nullptr), nullptr);
        box_ = CreateWindowExW(0, L"BUTTON", L"分组", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 10, 10, 200, 120, middle,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kBoxId)), GetModuleHandleW(nullptr),
                               nullptr);
        inner_ = CreateWindowExW(0, L"BUTTON", L"按钮", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 20, 80, 24, box_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kInnerId)), GetModuleHandleW(nullptr),
                                 nullptr);
        plainProperties_ = PropertyCount(box_);
        MakeGroupBoxContainer(box_);
        RootArrivals().clear();
    }
    ~BoxInWindow() { DestroyWindow(root_); }
    BoxInWindow(const BoxInWindow&) = delete;
    BoxInWindow& operator=(const BoxInWindow&) = delete;

    HWND Root() const { return root_; }
    HWND Box() const { return box_; }
    HWND Inner() const { return inner_; }
    // How many properties the box had before it was made a container.
    int PlainProperties() const { return plainProperties_; }

private:
    HWND root_ = nullptr;
    HWND box_ = nullptr;
    HWND inner_ = nullptr;
    int plainProperties_ = 0;
};

TEST(GroupBoxContainer, HandsCommandsAndNotificationsToItsTopLevelWindowButNotRowBookkeeping) {
    struct Case {
        UINT message;
        UINT code;  // WM_NOTIFY's code
        bool handedOn;
    };
    constexpr Case kCases[] = {
        {WM_COMMAND, 0, true},
        {WM_NOTIFY, NM_DBLCLK, true},
        {WM_NOTIFY, NM_RETURN, true},
        {WM_NOTIFY, TCN_SELCHANGE, true},
        {WM_NOTIFY, LVN_INSERTITEM, false},
        {WM_NOTIFY, LVN_DELETEITEM, false},
    };
    const BoxInWindow w;
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "message " << c.message << " code " << static_cast<int>(c.code));
        RootArrivals().clear();
        NMHDR header{w.Inner(), kInnerId, c.code};
        const WPARAM wParam = c.message == WM_COMMAND ? MAKEWPARAM(kInnerId, BN_CLICKED) : kInnerId;
        const LRESULT result = SendMessageW(w.Box(), c.message, wParam,
                                            c.message == WM_COMMAND ? reinterpret_cast<LPARAM>(w.Inner())
                                                                    : reinterpret_cast<LPARAM>(&header));
        if (c.handedOn) {
            ASSERT_EQ(RootArrivals().size(), 1u);
            EXPECT_EQ(RootArrivals()[0].message, c.message);
            EXPECT_EQ(RootArrivals()[0].wParam, wParam);
            EXPECT_EQ(RootArrivals()[0].code, c.code);
            EXPECT_EQ(result, kRootAnswer);
        } else {
            EXPECT_TRUE(RootArrivals().empty());
            EXPECT_EQ(result, 0);
        }
    }
}

TEST(GroupBoxContainer, AnswersColourRequestsWithThePlainLook) {
    const BoxInWindow w;
    for (const UINT message : {WM_CTLCOLORSTATIC, WM_CTLCOLORBTN}) {
        SCOPED_TRACE(message);
        const HDC dc = GetDC(w.Inner());
        SetTextColor(dc, RGB(1, 2, 3));
        const LRESULT brush = SendMessageW(w.Box(), message, reinterpret_cast<WPARAM>(dc),
                                           reinterpret_cast<LPARAM>(w.Inner()));
        EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), GetSysColorBrush(COLOR_BTNFACE));
        EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_BTNTEXT));
        EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_BTNFACE));
        ReleaseDC(w.Inner(), dc);
    }
}

// What a plain window answers otherwise, the group box answers as a group box: the box's own
// procedure still gets these, also when the box is made a container a second time.
TEST(GroupBoxContainer, LeavesEverythingElseToTheGroupBox) {
    const BoxInWindow w;
    for (const int times : {1, 2}) {
        SCOPED_TRACE(times);
        if (times == 2) MakeGroupBoxContainer(w.Box());
        EXPECT_EQ(SendMessageW(w.Box(), WM_GETDLGCODE, 0, 0), DLGC_STATIC);
        EXPECT_EQ(SendMessageW(w.Box(), WM_NCHITTEST, 0, MAKELPARAM(20, 20)), HTTRANSPARENT);
        wchar_t text[16] = {};
        EXPECT_EQ(GetWindowTextW(w.Box(), text, 16), 2);
        EXPECT_STREQ(text, L"分组");
    }
}

// Every message to a box goes through its chain: one kept in a window property would be a round
// trip to the server each time under Wine.
TEST(GroupBoxContainer, AddsNoWindowProperty) {
    const BoxInWindow w;
    EXPECT_EQ(PropertyCount(w.Box()), w.PlainProperties());
}

}  // namespace
}  // namespace lumbra::test
