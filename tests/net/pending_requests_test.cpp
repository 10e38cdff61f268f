// Aborting the requests under way. The abort is one-way for the process, so this executable
// holds nothing else.
#include "net/pending_requests.h"
#include "net/web_page_access.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "loopback_server.h"

namespace lumbra {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;
using test::ScriptedAnswer;

// A request waiting for an answer that does not come ends as soon as the requests are aborted,
// on every platform; after that no request reaches the site.
TEST(AbortRequests, EndsTheWaitingRequestAndRefusesEveryLaterOne) {
    LoopbackServer server;
    ASSERT_TRUE(server.Listening());
    server.Serve("/text", {ScriptedAnswer{"text"}});
    ScriptedAnswer silent{"late"};
    silent.pauseMs = 8000;
    server.Serve("/silent", {silent});
    ASSERT_EQ(FetchPageText(server.BaseAddress() + "/text"), "text");
    ASSERT_FALSE(RequestsAborted());

    auto waiting = std::async(std::launch::async, [&] { return FetchPageText(server.BaseAddress() + "/silent"); });
    const auto asked = std::chrono::steady_clock::now();
    while (server.RequestCount("/silent") == 0 && std::chrono::steady_clock::now() - asked < 10s) Sleep(10);
    ASSERT_EQ(server.RequestCount("/silent"), 1);

    const auto aborted = std::chrono::steady_clock::now();
    AbortRequests();
    EXPECT_TRUE(RequestsAborted());
    ASSERT_EQ(waiting.wait_for(1s), std::future_status::ready) << "the request still waits for its answer";
    EXPECT_EQ(waiting.get(), "");
    EXPECT_LT(std::chrono::steady_clock::now() - aborted, 1s);

    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(FetchPageText(server.BaseAddress() + "/text"), "");
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 1s);
    Sleep(200);
    EXPECT_EQ(server.RequestCount("/text"), 1);
}

}  // namespace
}  // namespace lumbra
