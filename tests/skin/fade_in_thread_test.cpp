/*
 * Checks FadeInThread against a hidden layered popup that starts at alpha 0. Start launches the
 * thread with a list of steps, no step is applied until Ready is called, Reached reports the last
 * alpha the thread set, and Stop ends the thread. In the schedule test, a step's first number acts
 * as a delay in milliseconds and its second as the alpha set.
 */
#include "skin/fade_in_thread.h"

#include <gtest/gtest.h>

#include <array>

namespace lumbra {
namespace {

class FadeInThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = CreateWindowExW(WS_EX_LAYERED, L"STATIC", L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                                  nullptr);
        ASSERT_TRUE(window_);
        SetLayeredWindowAttributes(window_, 0, 0, LWA_ALPHA);
    }
    void TearDown() override { DestroyWindow(window_); }

    int Alpha() const {
        BYTE alpha = 0;
        // Returns -1 when the layered attributes cannot be read, so a failure is not mistaken for
        // alpha 0.
        return GetLayeredWindowAttributes(window_, nullptr, &alpha, nullptr) ? alpha : -1;
    }

    HWND window_ = nullptr;
};

// Polls every millisecond until the thread reports alpha or timeoutMs has passed.
bool WaitUntil(const FadeInThread& fade, BYTE alpha, DWORD timeoutMs) {
    const ULONGLONG until = GetTickCount64() + timeoutMs;
    while (fade.Reached() != alpha) {
        if (GetTickCount64() > until) return false;
        Sleep(1);
    }
    return true;
}

TEST_F(FadeInThreadTest, TakesNoStepBeforeTheWindowIsReady) {
    constexpr std::array<FadeStep, 2> kSteps{{{0, 22}, {0, 44}}};
    FadeInThread fade;
    ASSERT_TRUE(fade.Start(window_, kSteps));
    // Both steps have no delay, so 150 ms is ample time for a thread that did not wait for Ready
    // to finish.
    Sleep(150);
    EXPECT_EQ(fade.Reached(), 0);
    EXPECT_EQ(Alpha(), 0);
    fade.Ready();
    EXPECT_TRUE(WaitUntil(fade, 44, 3000));
    EXPECT_EQ(Alpha(), 44);
}

TEST_F(FadeInThreadTest, StoppedBeforeReadyEndsWithoutAStep) {
    constexpr std::array<FadeStep, 1> kSteps{{{0, 22}}};
    FadeInThread fade;
    ASSERT_TRUE(fade.Start(window_, kSteps));
    const ULONGLONG stopped = GetTickCount64();
    fade.Stop();
    // Stop must return promptly even though Ready never came.
    EXPECT_LT(GetTickCount64() - stopped, 1000u);
    EXPECT_EQ(fade.Reached(), 0);
    EXPECT_EQ(Alpha(), 0);
}

// A window that took most of the fade's time to get ready catches up: the fade still ends when
// its schedule says, not that long after the window was ready.
TEST_F(FadeInThreadTest, KeepsTheScheduleSetAtItsStart) {
    constexpr std::array<FadeStep, 5> kSteps{{{200, 50}, {200, 100}, {200, 150}, {200, 200}, {200, 250}}};
    FadeInThread fade;
    const ULONGLONG started = GetTickCount64();
    ASSERT_TRUE(fade.Start(window_, kSteps));
    Sleep(800);
    fade.Ready();
    ASSERT_TRUE(WaitUntil(fade, 250, 3000));
    // The five delays total 1000 ms from Start. Waiting them again after Ready at 800 ms would end
    // near 1800 ms, past the 1400 ms limit.
    EXPECT_LT(GetTickCount64() - started, 1400u) << "the steps waited their delays again after the window was ready";
    EXPECT_EQ(Alpha(), 250);
}

}  // namespace
}  // namespace lumbra
