// Idle, hovering the title buttons, and opening and closing skinned windows again and again: no
// timer runs and nothing repaints while the mouse is away; memory, GDI and USER objects and the
// thread's windows stay flat. Built a second time as a benchmark with the longer figures.
#include "resource_usage.h"
#include "skin/title_button_fade.h"
#include "skinned_test_window.h"

#include <gtest/gtest.h>

#include <cstdio>

#ifndef LUMBRA_IDLE_MS
#define LUMBRA_IDLE_MS 2000
#endif
#ifndef LUMBRA_HOVER_STEPS
#define LUMBRA_HOVER_STEPS 5000
#endif

namespace lumbra::test {
namespace {

long long Kilobytes(std::size_t bytes) { return static_cast<long long>(bytes / 1024); }

void Print(const char* what, int rounds, DWORD milliseconds, const ResourceUsage& before, const ResourceUsage& after) {
    std::printf("%s: %d in %lu ms\n", what, rounds, static_cast<unsigned long>(milliseconds));
    std::printf("  private bytes %lld KB -> %lld KB (%+lld KB)\n", Kilobytes(before.pagefile), Kilobytes(after.pagefile),
                Kilobytes(after.pagefile) - Kilobytes(before.pagefile));
    std::printf("  GDI objects %lu -> %lu, USER objects %lu -> %lu, thread windows %lu -> %lu\n",
                static_cast<unsigned long>(before.gdiObjects), static_cast<unsigned long>(after.gdiObjects),
                static_cast<unsigned long>(before.userObjects), static_cast<unsigned long>(after.userObjects),
                static_cast<unsigned long>(before.threadWindows), static_cast<unsigned long>(after.threadWindows));
}

void ExpectFlat(const ResourceUsage& before, const ResourceUsage& after) {
    EXPECT_LE(after.gdiObjects, before.gdiObjects + 2);
    EXPECT_LE(after.userObjects, before.userObjects + 2);
    EXPECT_EQ(after.threadWindows, before.threadWindows);
    // One small object lost per round would show as hundreds of kilobytes.
    EXPECT_LT(static_cast<long long>(after.pagefile) - static_cast<long long>(before.pagefile), 512 * 1024);
}

TEST(SkinIdle, MouseOutsideForAWhileRunsNoTimerAndRepaintsNothing) {
    SkinnedTestWindow w;
    w.ShowPainted();
    w.MoveMouse(w.ButtonCentre(w.Button(kCloseButton)));
    w.Send(WM_MOUSELEAVE);
    PumpMessages(600, w.Handle());
    // The fade-out's eight ticks, the last of which stops the timer.
    const int ticksWhileFading = w.TimerMessagesSeen();
    EXPECT_EQ(ticksWhileFading, 8);
    EXPECT_FALSE(w.Record().fadeTimerRunning);

    const POINT marker{200, 200};
    w.SetBackPixel(marker, 0x123456);
    const HBITMAP back = w.Record().back.Bitmap();
    const auto idle = PumpMessages(LUMBRA_IDLE_MS, w.Handle());
    const int ticksWhileIdle = w.TimerMessagesSeen() - ticksWhileFading;
    const int paintsWhileIdle = idle.count(WM_PAINT) ? idle.at(WM_PAINT) : 0;
    std::printf("fade-out: %d ticks; then %d ms with the mouse outside: %d ticks, %d paints\n", ticksWhileFading,
                LUMBRA_IDLE_MS, ticksWhileIdle, paintsWhileIdle);
    EXPECT_EQ(ticksWhileIdle, 0);
    EXPECT_EQ(paintsWhileIdle, 0);
    EXPECT_EQ(w.BackPixel(marker), 0x123456u) << "the frame was repainted";
    EXPECT_EQ(w.Record().back.Bitmap(), back);
    EXPECT_FALSE(KillTimer(w.Handle(), FadeTimerId(w.Handle())));
}

// Between two buttons and back, so that every tick repaints a button fading in and one fading out.
void HoverSteps(const SkinnedTestWindow& w, int ticks) {
    const POINT a = w.ButtonCentre(w.Button(kMinimizeButton)), b = w.ButtonCentre(w.Button(kCloseButton));
    for (int i = 0; i < ticks; ++i) {
        if (i % 8 == 0) w.MoveMouse((i / 8) % 2 ? b : a);
        w.Tick();
    }
}

TEST(SkinLeaks, HoverSteps) {
    SkinnedTestWindow w;
    w.ShowPainted();
    w.Send(WM_MOUSEHOVER);
    HoverSteps(w, 1000);
    const ResourceUsage before = MeasureResources();
    const DWORD start = GetTickCount();
    HoverSteps(w, LUMBRA_HOVER_STEPS);
    const DWORD elapsed = GetTickCount() - start;
    const ResourceUsage after = MeasureResources();
    Print("hover steps (two buttons repainted each)", LUMBRA_HOVER_STEPS, elapsed, before, after);
    ExpectFlat(before, after);
}

void OpenHoverAndClose() {
    SkinnedTestWindow w;
    w.ShowPainted();
    w.MoveMouse(w.ButtonCentre(w.Button(kCloseButton)));
    w.Tick();
    w.Tick();
}

TEST(SkinLeaks, TwoHundredOpeningsAndClosings) {
    constexpr int kRounds = 200;
    // The heaps settle during the first round of this many.
    for (int i = 0; i < kRounds; ++i) OpenHoverAndClose();
    PumpMessages(50, nullptr);
    const ResourceUsage before = MeasureResources();
    const DWORD start = GetTickCount();
    for (int i = 0; i < kRounds; ++i) OpenHoverAndClose();
    PumpMessages(50, nullptr);
    const DWORD elapsed = GetTickCount() - start;
    const ResourceUsage after = MeasureResources();
    Print("skinned windows opened, hovered and closed", kRounds, elapsed, before, after);
    ExpectFlat(before, after);
}

}  // namespace
}  // namespace lumbra::test
