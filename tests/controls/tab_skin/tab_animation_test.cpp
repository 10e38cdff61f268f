// Animations on a tab skin: frames in order with their own delays, stopping within a frame,
// no busy thread for still pictures, nothing left behind.
#include "tests/controls/tab_skin/animated_gif.h"
#include "tests/controls/tab_skin/tab_skin_fixture.h"

#include "controls/tab_skin/tab_animation.h"
#include "gdi_object_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace lumbra::test {
namespace {

constexpr int kTolerance = 12;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr RECT kPlace{40, 40, 80, 80};  // where the tests play their animation
constexpr POINT kInside{60, 60};

struct ColourRun {
    COLORREF colour;
    DWORD start;
};

// The colours the screen shows at point, as runs, for milliseconds.
std::vector<ColourRun> Watch(HWND window, POINT point, DWORD milliseconds) {
    std::vector<ColourRun> runs;
    const DWORD begin = GetTickCount();
    for (DWORD now = begin; now - begin < milliseconds; now = GetTickCount()) {
        const COLORREF seen = PixelOf(window, point);
        if (runs.empty() || runs.back().colour != seen) runs.push_back(ColourRun{seen, now});
        Sleep(2);
    }
    return runs;
}

// Wine starts and ends helper threads of its own now and then: wait a little for them.
int SettledThreadCount(int expected) {
    int count = ThreadCount();
    for (int i = 0; i < 40 && count > expected; ++i) {
        Sleep(25);
        count = ThreadCount();
    }
    return count;
}

// The animation thread draws on its own time: wait up to a second for colour at point.
bool Shows(HWND window, POINT point, COLORREF colour) {
    for (int i = 0; i < 100; ++i) {
        if (PixelOf(window, point) == colour) return true;
        Sleep(10);
    }
    return false;
}

double ProcessCpuMilliseconds() {
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    auto value = [](const FILETIME& time) {
        return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    };
    return (value(kernel) + value(user)) / 10000.0;
}

class TabAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        tab_ = window_.AddTabControl();
        skin_.Attach(tab_, 0);
        PaintTab(skin_);
    }
    TabWindow window_;
    HWND tab_ = nullptr;
    TabSkin skin_;
};

TEST_F(TabAnimationTest, FramesShowInOrderEachForItsOwnDelay) {
    const GifFrame frames[] = {{kRed, 10}, {kGreen, 20}, {kBlue, 30}, {kYellow, 40}};
    ASSERT_EQ(skin_.AddAnimation(AnimatedGif(frames), kPlace.left, kPlace.top), 1);
    const std::vector<ColourRun> runs = Watch(tab_, kInside, 2600);
    skin_.StopAnimation();

    // From the first red on: red, green, blue, yellow, red, ... with nothing else between.
    size_t first = 0;
    while (first < runs.size() && runs[first].colour != kRed) ++first;
    ASSERT_LT(first + 6, runs.size()) << "too few frames seen";
    for (size_t i = first; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].colour, frames[(i - first) % 4].colour) << "run " << i - first;
    }
    // Each frame's time on screen, start to start and averaged over the whole cycles seen, is
    // its delay; the machine may be busy, so late is tolerated more than early.
    int total[4] = {}, seen[4] = {};
    for (size_t i = first; i + 1 < runs.size(); ++i) {
        total[(i - first) % 4] += static_cast<int>(runs[i + 1].start - runs[i].start);
        ++seen[(i - first) % 4];
    }
    for (int k = 0; k < 4; ++k) {
        ASSERT_GT(seen[k], 0);
        const int average = total[k] / seen[k];
        EXPECT_GE(average, frames[k].delay * 10 - 25) << "frame " << k;
        EXPECT_LE(average, frames[k].delay * 10 + 150) << "frame " << k;
    }
}

TEST_F(TabAnimationTest, StopRestoresThePageAndEndsTheThreadAtOnce) {
    const int threads = ThreadCount();
    const GifFrame frames[] = {{kRed, 100}, {kGreen, 100}};  // a second per frame
    ASSERT_EQ(skin_.AddAnimation(AnimatedGif(frames), kPlace.left, kPlace.top), 1);
    EXPECT_TRUE(Shows(tab_, kInside, kRed));
    EXPECT_GE(ThreadCount(), threads + 1);

    const DWORD start = GetTickCount();
    EXPECT_EQ(skin_.StopAnimation(), 1);
    // Half a frame: far above a stop signal's wait, even on a busy host, far below a frame run out.
    EXPECT_LT(GetTickCount() - start, 500u) << "the thread waits on its stop signal, not a whole frame";
    EXPECT_PRED3(Near, PixelOf(tab_, kInside), kGround, kTolerance);
    EXPECT_EQ(SettledThreadCount(threads), threads);
    // A paint after the stop shows the page, not the last frame.
    PaintTab(skin_, false);
    EXPECT_PRED3(Near, PixelOf(tab_, kInside), kGround, kTolerance);

    EXPECT_EQ(skin_.StartAnimation(), 1);
    EXPECT_TRUE(Shows(tab_, kInside, kRed));
    EXPECT_EQ(skin_.StartAnimation(), 1) << "already running";
    EXPECT_EQ(SettledThreadCount(threads + 1), threads + 1);
    EXPECT_EQ(skin_.StopAnimation(2), 0);
    EXPECT_EQ(skin_.StartAnimation(0), 0);
}

TEST_F(TabAnimationTest, StillPicturesAndZeroDelaysDoNotBusyAProcessor) {
    const GifFrame zeroDelays[] = {{kRed, 0}, {kGreen, 0}};
    ASSERT_EQ(skin_.AddAnimation(AnimatedGif(zeroDelays, 30), 0, 0), 1);
    ASSERT_EQ(skin_.AddAnimation(SolidPng(30, 30, kBlue), 100, 0), 2);
    const GifFrame one[] = {{kYellow, 0}};
    ASSERT_EQ(skin_.AddAnimation(AnimatedGif(one, 30), 200, 0), 3);
    ASSERT_TRUE(Shows(tab_, POINT{215, 15}, kYellow));
    const double cpu = ProcessCpuMilliseconds();
    const std::vector<ColourRun> runs = Watch(tab_, POINT{15, 15}, 1000);
    const double watchCost = ProcessCpuMilliseconds() - cpu;
    // Zero delays play at 100 ms a frame: about ten changes a second, not thousands.
    EXPECT_GE(runs.size(), 5u);
    EXPECT_LE(runs.size(), 14u);
    EXPECT_EQ(PixelOf(tab_, POINT{115, 15}), kBlue);
    EXPECT_EQ(PixelOf(tab_, POINT{215, 15}), kYellow);
    EXPECT_LT(watchCost, 600.0) << "a busy animation thread would use the whole second";
    // A still picture comes back after a repaint of the page.
    PaintTab(skin_);
    EXPECT_TRUE(Shows(tab_, POINT{115, 15}, kBlue));
    EXPECT_TRUE(Shows(tab_, POINT{215, 15}, kYellow));
}

TEST_F(TabAnimationTest, ARepaintKeepsTheFrameInThePicture) {
    ASSERT_EQ(skin_.AddAnimation(SolidPng(40, 40, kBlue), kPlace.left, kPlace.top), 1);
    ASSERT_TRUE(Shows(tab_, kInside, kBlue));
    for (const bool full : {false, true}) {
        PaintTab(skin_, full);
        EXPECT_EQ(PixelOf(tab_, kInside), kBlue) << "full " << full;
    }
}

TEST_F(TabAnimationTest, ReplaceAndMove) {
    ASSERT_EQ(skin_.AddAnimation(SolidPng(40, 40, kBlue), kPlace.left, kPlace.top), 1);
    EXPECT_EQ(skin_.AddAnimation(SolidPng(40, 40, kRed), kPlace.left, kPlace.top, std::nullopt, std::nullopt, 1), 1);
    EXPECT_TRUE(Shows(tab_, kInside, kRed));
    EXPECT_EQ(skin_.AddAnimation(SolidPng(40, 40, kRed), 0, 0, 10, 10, 2), 0) << "no animation 2 to replace";
    EXPECT_EQ(skin_.AddAnimation({}, 0, 0), -1);
    EXPECT_EQ(skin_.AddAnimation(ByteBuffer{'G', 'I', 'F', '8', '9', 'a'}, 0, 0), -1);

    EXPECT_EQ(skin_.MoveAnimation(150, 100, 20, 20, 1), 1);
    EXPECT_TRUE(Shows(tab_, POINT{160, 110}, kRed));
    EXPECT_PRED3(Near, PixelOf(tab_, kInside), kGround, kTolerance);
    EXPECT_EQ(skin_.MoveAnimation(0, 0, 20, 20, 2), 0);
}

TEST_F(TabAnimationTest, DestroyingTheControlEndsItsAnimationsAndLeaksNothing) {
    const GifFrame frames[] = {{kRed, 5}, {kGreen, 5}};
    auto cycle = [&] {
        const HWND tab = window_.AddTabControl(RECT{20, 30, 120, 130});
        TabSkin skin;
        skin.Attach(tab, 1);
        PaintTab(skin);
        skin.AddAnimation(AnimatedGif(frames, 30), 10, 10);
        skin.AddAnimation(AnimatedGif(frames, 30), 50, 50);
        Sleep(20);
        const DWORD start = GetTickCount();
        DestroyWindow(tab);
        return GetTickCount() - start;
    };
    for (int i = 0; i < 3; ++i) cycle();  // the library's caches fill up first
    const DWORD gdi = GdiObjectCount();
    const int threads = ThreadCount();
    DWORD slowest = 0;
    for (int i = 0; i < 20; ++i) slowest = std::max(slowest, cycle());
    EXPECT_LT(slowest, 300u) << "destroying joins the threads; they do not run out a frame";
    // Forty threads and their surfaces were made: a leak would show many times over; one
    // helper thread that Wine keeps for a while does not count.
    EXPECT_LE(GdiObjectCount(), gdi + 3);
    EXPECT_LE(SettledThreadCount(threads), threads + 1);
}

TEST(FrameDuration, ShortDelaysCountAsATenthOfASecond) {
    EXPECT_EQ(FrameDuration(0), 100);
    EXPECT_EQ(FrameDuration(1), 100);
    EXPECT_EQ(FrameDuration(2), 20);
    EXPECT_EQ(FrameDuration(35), 350);
}

}  // namespace
}  // namespace lumbra::test
