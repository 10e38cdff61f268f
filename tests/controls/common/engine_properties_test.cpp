// The engine reads its own window properties from an in-process copy: the copy must say what the
// windows hold, from any thread, and nothing of a window may outlive it.
#include "tests/controls/common/control_test_environment.h"
#include "controls/container/container_registration.h"
#include "skin/property_mirror.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_table.h"
#include "skin/skinned_window_proc.h"
#include "skin/window_properties.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace lumbra::test {
namespace {

constexpr const wchar_t* kAllNames[] = {
    kPropSkinIndex,       kPropOwnerIndex,     kPropOldWindowProc,  kPropTextColour,     kPropBackgroundBrush,
    kPropBackgroundBitmap, kPropToolbarIndex,  kPropToolbarOwner,   kPropToolbarOldProc, kPropScrollTarget,
    kPropTabSkinIndex,    kPropTabSkinOldProc, kPropTabHostsPage,   kPropTabPageDC,      kPropTabHost,
    kPropBackFirstBitmap, kPropBackBitmap,     kPropMenu,
};

HANDLE Value(INT_PTR v) { return reinterpret_cast<HANDLE>(v); }

// Every name the engine reads, for each window, as one list of what is left.
std::vector<std::wstring> Remaining(const std::vector<HWND>& windows) {
    std::vector<std::wstring> left;
    for (const HWND window : windows) {
        for (const wchar_t* name : kAllNames) {
            if (EngineProperty(window, name)) left.push_back(name);
        }
    }
    return left;
}

struct Plain {
    HWND window = CreateWindowExW(0, WC_STATICW, L"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
    ~Plain() { DestroyWindow(window); }
};

TEST(EngineProperties, SetReadAndRemoveAgreeWithTheWindow) {
    const Plain plain;
    // A written-through name (the background brush) behaves as a copied one.
    for (const wchar_t* name : {kPropSkinIndex, kPropOldWindowProc, kPropTabHost, kPropBackgroundBrush}) {
        SCOPED_TRACE(testing::Message() << name);
        EXPECT_EQ(EngineProperty(plain.window, name), nullptr);
        SetEngineProperty(plain.window, name, Value(7));
        EXPECT_EQ(GetPropW(plain.window, name), Value(7));
        EXPECT_EQ(EngineProperty(plain.window, name), Value(7));
        SetEngineProperty(plain.window, name, Value(9));
        EXPECT_EQ(EngineProperty(plain.window, name), Value(9));
        EXPECT_EQ(RemoveEngineProperty(plain.window, name), Value(9));
        EXPECT_EQ(GetPropW(plain.window, name), nullptr);
        EXPECT_EQ(EngineProperty(plain.window, name), nullptr);
    }
}

// A window that refuses a property (it is gone) leaves nothing behind to read.
TEST(EngineProperties, NothingIsKeptForAWindowThatIsGone) {
    HWND gone = CreateWindowExW(0, WC_STATICW, L"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(gone);
    SetEngineProperty(gone, kPropSkinIndex, Value(3));
    EXPECT_EQ(EngineProperty(gone, kPropSkinIndex), nullptr);
}

// Message boxes are dressed on loader threads while the user-interface thread reads.
TEST(EngineProperties, OtherThreadsReadWhatOneThreadSet) {
    const Plain plain;
    SetEngineProperty(plain.window, kPropOwnerIndex, Value(4));
    HANDLE seen = nullptr;
    std::thread([&] { seen = EngineProperty(plain.window, kPropOwnerIndex); }).join();
    EXPECT_EQ(seen, Value(4));
    std::thread([&] { RemoveEngineProperty(plain.window, kPropOwnerIndex); }).join();
    EXPECT_EQ(EngineProperty(plain.window, kPropOwnerIndex), nullptr);
}

// Each kind of window the skin takes over ends its own way: the top-level window, a control the
// skin subclasses, a toolbar under both the container and the toolbar procedure, a container.
TEST(EngineProperties, DestroyedSkinnedWindowsLeaveNothingBehind) {
    std::vector<HWND> windows;
    HWND toolbar = nullptr, group = nullptr;
    {
        TestWindowSpec spec = ControlWindow({{WC_BUTTONW, BS_PUSHBUTTON, {10, 10, 100, 34}, L"按"},
                                             {WC_LISTBOXW, WS_BORDER, {10, 40, 100, 100}},
                                             {WC_EDITW, WS_BORDER, {110, 10, 200, 34}},
                                             {TRACKBAR_CLASSW, 0, {10, 110, 200, 140}}});
        spec.build = [&](HWND window) {
            toolbar = MakeChild(window, TOOLBARCLASSNAMEW, L"", CCS_NORESIZE | CCS_NOPARENTALIGN, {10, 150, 300, 180});
            MakeChild(toolbar, WC_BUTTONW, L"里", BS_PUSHBUTTON, {200, 2, 280, 26});
            group = MakeChild(window, WC_BUTTONW, L"组", BS_GROUPBOX, {110, 40, 200, 100});
            MakeChild(group, WC_BUTTONW, L"内", BS_PUSHBUTTON, {10, 20, 80, 44});
        };
        SkinnedTestWindow w(spec);
        ASSERT_GT(RegisterContainer(group), 0);
        windows.push_back(w.Handle());
        for (size_t i = 0; i < w.ChildCount(); ++i) windows.push_back(w.Child(i));
        windows.push_back(toolbar);
        windows.push_back(group);
        for (const HWND window : windows) {
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            EXPECT_NE(EngineProperty(window, kPropOldWindowProc), nullptr) << testing::PrintToString(std::wstring(name));
        }
        EXPECT_NE(EngineProperty(toolbar, kPropToolbarOldProc), nullptr);

        // A control that goes before its window takes its properties along.
        const HWND button = w.Child(0);
        DestroyWindow(button);
        EXPECT_EQ(Remaining({button}), std::vector<std::wstring>{});
    }
    EXPECT_EQ(Remaining(windows), std::vector<std::wstring>{});

    // A control made afterwards is not taken for skinned.
    const Plain parent;
    HWND fresh = MakeChild(parent.window, WC_BUTTONW, L"新", BS_PUSHBUTTON, {0, 0, 10, 10});
    EXPECT_EQ(EngineProperty(fresh, kPropOldWindowProc), nullptr);
    EXPECT_EQ(ProcedureBelowSkin(fresh), reinterpret_cast<WNDPROC>(GetWindowLongPtrW(fresh, GWLP_WNDPROC)));
}

// Taking the skin off a window that stays: what tear-down removes reads 0, in the copy and on the
// window alike.
TEST(EngineProperties, TearDownClearsWhatItRemoves) {
    SkinnedTestWindow w(ControlWindow());
    const HWND window = w.Handle();
    ASSERT_NE(EngineProperty(window, kPropSkinIndex), nullptr);
    TearDownSkin(window);
    for (const wchar_t* name : {kPropSkinIndex, kPropOldWindowProc, kPropBackFirstBitmap, kPropBackBitmap}) {
        EXPECT_EQ(EngineProperty(window, name), nullptr) << name;
        EXPECT_EQ(GetPropW(window, name), nullptr) << name;
    }
    EXPECT_EQ(RecordOf(window), nullptr);
}

}  // namespace
}  // namespace lumbra::test
