/*
 * Registers a gtest global environment while statics are initialised. Its SetUp starts the drawing
 * session and the process objects, then starts a loopback server, serves the site's texts and
 * points the site base at it. It also installs a shell opener and a message-box dressing that
 * record what they get. TearDown removes both callbacks. The pump helpers dispatch this thread's
 * messages in rounds, waiting for input between rounds.
 */
#include "app_environment.h"

#include "app/help_window.h"

#include "app/message_loop.h"
#include "app/process_objects.h"
#include "app/shell_opener.h"
#include "app/site_address.h"
#include "controls/message_box/message_box_dressing.h"
#include "draw/gdiplus_session.h"
#include "loopback_server.h"
#include "net/code_page_936.h"
#include "skin/message_box.h"

#include <gtest/gtest.h>

#include <memory>

namespace lumbra::test {
namespace {

class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        gdiplus_ = std::make_unique<GdiplusSession>();
        objects_ = std::make_unique<ProcessObjects>();
        server_ = std::make_unique<LoopbackServer>();
        // The server must be listening before its address becomes the site base.
        ASSERT_TRUE(server_->Listening());
        ServeTheSite();
        SetSiteBase(server_->BaseAddress());
        // Addresses are only recorded, so nothing is opened during tests.
        SetShellOpener([](const std::wstring& address) { OpenedAddresses().push_back(address); });
        SetMessageBoxDressing([](HWND box) {
            // Each box is still dressed as the program dresses it, then appended to the list.
            DressMessageBox(box);
            CaughtBoxes().push_back(box);
        });
    }
    void TearDown() override {
        SetMessageBoxDressing(nullptr);
        SetShellOpener(nullptr);
    }
    LoopbackServer& Server() { return *server_; }

private:
    std::unique_ptr<GdiplusSession> gdiplus_;
    std::unique_ptr<ProcessObjects> objects_;
    std::unique_ptr<LoopbackServer> server_;
};

// gtest takes ownership of the environment; the cast recovers the derived type so that Site can
// reach the server.
AppEnvironment* const kEnvironment =
    static_cast<AppEnvironment*>(::testing::AddGlobalTestEnvironment(new AppEnvironment));

}  // namespace

LoopbackServer& Site() { return kEnvironment->Server(); }

void ServeTheSite() {
    // The texts are sent as GBK bytes, in the same form the loaders receive from the real site.
    Site().Serve("/rjxx.txt", {{WideToGbk(L"sdjasd（1.2）akxsds\r\nxksdfs（第一条公告）ksdjsd\r\n")}});
    Site().Serve("/zxhd.txt", {{WideToGbk(L"最新活动一<hdbtbby>2014-04-06<hdsjbby>http://host/z1.html<hddzbby>\r\n"
                                          L"最新活动二<hdbtbby>2014-04-07<hdsjbby>http://host/z2.html<hddzbby>\r\n")}});
    Site().Serve("/rmhd.txt", {{WideToGbk(L"热门活动一<hdbtbby>2014-05-01<hdsjbby>http://host/r1.html<hddzbby>\r\n")}});
}

std::vector<std::wstring>& OpenedAddresses() {
    // A function-local static exists from first use, before SetUp runs; tests clear it when they
    // need to.
    static std::vector<std::wstring> addresses;
    return addresses;
}

std::vector<HWND>& CaughtBoxes() {
    static std::vector<HWND> boxes;
    return boxes;
}

void PumpFor(DWORD milliseconds) {
    // The predicate is never true, so the loop runs until the timeout.
    PumpUntil([] { return false; }, milliseconds);
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchUserMessage(message);
        if (done()) return true;
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) return false;
        // With no handles to wait on, only new input wakes the wait early. The wait is capped at
        // 20 ms: with 35 ms left it waits 20, with 7 ms left it waits 7.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, 20)),
                                  QS_ALLINPUT);
    }
}

std::wstring WindowText(HWND window) {
    // The extra character is room for the terminator; the resize keeps only the count copied,
    // which leaves the terminator out.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

RECT PlaceInParent(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    // For a top-level window GA_PARENT yields the desktop, and the rectangle stays in screen
    // coordinates.
    if (HWND parent = GetAncestor(window, GA_PARENT); parent && parent != GetDesktopWindow()) {
        // A RECT is two POINTs, its top-left and bottom-right corners, so both are mapped in one
        // call.
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    }
    return place;
}

HWND HelpWindowOpen() { return FindWindowW(kHelpWindowClass, nullptr); }

HWND HelpWindowShown() {
    // The result of PumpUntil is ignored; the second lookup returns null if the window never
    // opened.
    PumpUntil([] { return HelpWindowOpen() != nullptr; });
    return HelpWindowOpen();
}

namespace {

// Returning FALSE stops the enumeration at the first match. Enumeration covers all descendants, so
// when ids repeat, the first one in enumeration order wins.
BOOL CALLBACK TakeChildWithId(HWND child, LPARAM param) {
    auto* search = reinterpret_cast<std::pair<int, HWND>*>(param);
    if (GetDlgCtrlID(child) != search->first) return TRUE;
    search->second = child;
    return FALSE;
}

}  // namespace

HWND DescendantWithId(HWND window, int id) {
    std::pair<int, HWND> search{id, nullptr};
    EnumChildWindows(window, TakeChildWithId, reinterpret_cast<LPARAM>(&search));
    return search.second;
}

}  // namespace lumbra::test
