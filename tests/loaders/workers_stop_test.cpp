// The end of the program: asked to stop, the workers end at once, the failure message that one
// of them shows included, and nothing is reported. Stopping is one-way for the process, so this
// executable holds nothing else.
#include "app/loaders.h"
#include "app/process_objects.h"
#include "app/site_address.h"
#include "app/worker_thread.h"
#include "loopback_server.h"
#include "lumbra_process.h"
#include "main_window_double.h"
#include "net/pending_requests.h"

#include <gtest/gtest.h>

namespace lumbra {
namespace {

TEST(StoppingWorkers, EndsTheRevealAndClosesAFailureMessageWithoutReportingIt) {
    ProcessObjects objects;
    test::LoopbackServer server;  // serves nothing: every text is missing
    ASSERT_TRUE(server.Listening());
    SetSiteBase(server.BaseAddress());
    test::MainWindowDouble window;
    StartAnnouncementReveal(window.Controls());
    StartActivityLoader(window.Controls());
    HWND box = nullptr;
    ASSERT_TRUE(test::PumpUntil([&] {
        box = test::FindProcessWindow(GetCurrentProcessId(), L"#32770");
        return box != nullptr;
    }, 30000));
    ASSERT_FALSE(WaitForWorkers(0));

    const DWORD start = GetTickCount();
    AbortRequests();
    RequestWorkersStop();
    EXPECT_TRUE(WaitForWorkers(1000));
    EXPECT_LT(GetTickCount() - start, 1000u);
    EXPECT_FALSE(IsWindow(box));
    EXPECT_FALSE(IsWindowVisible(window.Controls().announcementButtons[5]));
    test::PumpFor(200);
    EXPECT_EQ(window.EndProcessCount(), 0);
    EXPECT_TRUE(StopRequested());
    EXPECT_TRUE(WaitForStopRequest(0));
}

}  // namespace
}  // namespace lumbra
