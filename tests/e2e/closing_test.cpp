// Closing the real program while its loaders wait on a slow site ends it at once with code 0.
#include "lumbra_process.h"
#include "loopback_server.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace lumbra {
namespace {

using namespace test;

constexpr char kLoopbackSite[] = "http://127.0.0.1:";

unsigned short SitePort() {
    const std::string site = LUMBRA_SITE;
    if (site.rfind(kLoopbackSite, 0) != 0) return 0;
    return static_cast<unsigned short>(std::stoi(site.substr(strlen(kLoopbackSite))));
}

std::wstring Widen(const char* ascii) { return std::wstring(ascii, ascii + strlen(ascii)); }

TEST(ClosingDuringASlowFetch, EveryCloseEndsWithCodeZeroWithinOneSecond) {
    if (SitePort() == 0) GTEST_SKIP() << "the program was built for another site: " << LUMBRA_SITE;
    LoopbackServer server(SitePort());
    if (!server.Listening()) GTEST_SKIP() << "port " << SitePort() << " is taken (is `make run` running?)";
    // One loader waits for an answer that does not come, the other reads a body that trickles in.
    ScriptedAnswer silent;
    silent.pauseMs = 60000;
    ScriptedAnswer trickle{"x<hdbtbby>1<hdsjbby>http://x<hddzbby>\r\n"};
    trickle.endless = true;
    trickle.pauseMs = 100;

    DWORD slowest = 0;
    for (int round = 0; round < 50; ++round) {
        server.Serve("/rjxx.txt", {round % 2 ? silent : trickle});
        server.Serve("/zxhd.txt", {round % 2 ? trickle : silent});
        const size_t requestsBefore = server.Requests().size();
        LumbraProcess lumbra(Widen(LUMBRA_EXE));
        ASSERT_TRUE(lumbra.Started());
        HWND window = WaitForWindow([&] { return FindProcessWindow(lumbra.Id(), kMainWindowClass); }, 30000);
        ASSERT_NE(window, nullptr) << "round " << round;
        ASSERT_NE(WaitForWindow([&] { return server.Requests().size() > requestsBefore ? window : nullptr; }, 10000),
                  nullptr)
            << "round " << round << ": no fetch under way";

        const DWORD start = GetTickCount();
        PostMessageW(window, WM_CLOSE, 0, 0);
        const auto code = lumbra.WaitForExit(1000);
        const DWORD elapsed = GetTickCount() - start;
        slowest = std::max(slowest, elapsed);
        ASSERT_EQ(code, std::optional<DWORD>(0)) << "round " << round << " after " << elapsed << " ms";
    }
    std::printf("slowest of 50 closes: %lu ms\n", static_cast<unsigned long>(slowest));
}

}  // namespace
}  // namespace lumbra
