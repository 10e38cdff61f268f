// Closing the real program while its loaders wait on a slow site ends it through its normal exit
// with code 0, about as fast as a close with nothing under way.
#include "app/exit_codes.h"
#include "lumbra_process.h"
#include "loopback_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace lumbra {
namespace {

using namespace test;

constexpr char kLoopbackSite[] = "http://127.0.0.1:";
constexpr char kActivityLine[] = "x<hdbtbby>1<hdsjbby>http://x<hddzbby>\r\n";

unsigned short SitePort() {
    const std::string site = LUMBRA_SITE;
    if (site.rfind(kLoopbackSite, 0) != 0) return 0;
    return static_cast<unsigned short>(std::stoi(site.substr(strlen(kLoopbackSite))));
}

std::wstring Widen(const char* ascii) { return std::wstring(ascii, ascii + strlen(ascii)); }

struct Close {
    DWORD milliseconds;
    std::optional<DWORD> code;
};

// Starts the program, waits until it has asked for both texts (and, with settleMs, a while
// longer), closes its main window and times the end of the process.
Close CloseOnceAsked(const LoopbackServer& server, DWORD settleMs) {
    const size_t requestsBefore = server.Requests().size();
    LumbraProcess lumbra(Widen(LUMBRA_EXE));
    if (!lumbra.Started()) return {0, std::nullopt};
    HWND window = WaitForWindow([&] { return FindProcessWindow(lumbra.Id(), kMainWindowClass); }, 30000);
    if (!window) return {0, std::nullopt};
    if (!WaitUntil([&] { return server.Requests().size() >= requestsBefore + 2; }, 10000)) return {0, std::nullopt};
    Sleep(settleMs);
    const DWORD start = GetTickCount();
    PostMessageW(window, WM_CLOSE, 0, 0);
    const auto code = lumbra.WaitForExit(10000);
    return {GetTickCount() - start, code};
}

std::string Summary(std::vector<DWORD> times) {
    std::sort(times.begin(), times.end());
    return "median " + std::to_string(times[times.size() / 2]) + " ms, slowest " + std::to_string(times.back()) + " ms";
}

// The program is closed fifty times during a slow fetch and, for reference in the same run, ten
// times idle. A close that had to leave a worker behind ends with its own code.
TEST(ClosingDuringASlowFetch, EveryCloseEndsThroughTheNormalExitWithCodeZero) {
    if (SitePort() == 0) GTEST_SKIP() << "the program was built for another site: " << LUMBRA_SITE;
    LoopbackServer server(SitePort());
    if (!server.Listening()) GTEST_SKIP() << "port " << SitePort() << " is taken (is `make run` running?)";
    const ScriptedAnswer quick{kActivityLine};
    // One loader waits for an answer that does not come, the other reads a body that trickles in.
    ScriptedAnswer silent;
    silent.pauseMs = 60000;
    ScriptedAnswer trickle{kActivityLine};
    trickle.endless = true;
    trickle.pauseMs = 100;

    std::vector<DWORD> idle, fetching;
    int leftBehind = 0;
    for (int round = 0; round < 50; ++round) {
        if (round % 5 == 0) {
            server.Serve("/rjxx.txt", {quick});
            server.Serve("/zxhd.txt", {quick});
            const Close close = CloseOnceAsked(server, 1000);
            ASSERT_EQ(close.code, std::optional<DWORD>(0)) << "idle close in round " << round;
            idle.push_back(close.milliseconds);
        }
        server.Serve("/rjxx.txt", {round % 2 ? silent : trickle});
        server.Serve("/zxhd.txt", {round % 2 ? trickle : silent});
        const Close close = CloseOnceAsked(server, 0);
        ASSERT_TRUE(close.code.has_value()) << "round " << round << ": not started, no fetch, or no end";
        fetching.push_back(close.milliseconds);
        if (*close.code == kWorkerLeftBehindExitCode) ++leftBehind;
        EXPECT_TRUE(*close.code == 0 || *close.code == kWorkerLeftBehindExitCode)
            << "round " << round << ": code " << *close.code;
    }
    std::printf("50 closes during a fetch: %s, %d left a worker behind; 10 idle closes: %s\n",
                Summary(fetching).c_str(), leftBehind, Summary(idle).c_str());
    EXPECT_EQ(leftBehind, 0);
}

}  // namespace
}  // namespace lumbra
