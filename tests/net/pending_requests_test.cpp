// Aborting the requests under way. The abort is one-way for the process, so this executable
// holds nothing else.
#include "net/pending_requests.h"
#include "net/web_page_access.h"

#include <gtest/gtest.h>

#include <chrono>

#include "loopback_server.h"

namespace lumbra {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;
using test::ScriptedAnswer;

// Closing a request's handle ends a wait in it on Windows; Wine's library finishes the wait
// first, so the end of the program does not rely on it (the workers get a grace period).
TEST(AbortRequests, RefusesEveryLaterRequestBeforeItReachesTheSite) {
    LoopbackServer server;
    ASSERT_TRUE(server.Listening());
    server.Serve("/text", {ScriptedAnswer{"text"}});
    ASSERT_EQ(FetchPageText(server.BaseAddress() + "/text"), "text");
    ASSERT_FALSE(RequestsAborted());

    AbortRequests();
    EXPECT_TRUE(RequestsAborted());
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(FetchPageText(server.BaseAddress() + "/text"), "");
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 1s);
    Sleep(200);
    EXPECT_EQ(server.RequestCount("/text"), 1);
}

}  // namespace
}  // namespace lumbra
