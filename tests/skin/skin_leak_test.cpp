// Hovering the title buttons and opening and closing skinned windows again and again: memory,
// GDI and USER objects and the thread's windows stay flat.
#include "resource_usage.h"
#include "skinned_test_window.h"

#include <gtest/gtest.h>

#include <cstdio>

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

// Between two buttons and back, so that every tick repaints a button fading in and one fading out.
void HoverSteps(const SkinnedTestWindow& w, int ticks) {
    const POINT a = w.ButtonCentre(w.Button(kMinimizeButton)), b = w.ButtonCentre(w.Button(kCloseButton));
    for (int i = 0; i < ticks; ++i) {
        if (i % 8 == 0) w.MoveMouse((i / 8) % 2 ? b : a);
        w.Tick();
    }
}

TEST(SkinLeaks, OneHundredThousandHoverSteps) {
    SkinnedTestWindow w;
    w.ShowPainted();
    w.Send(WM_MOUSEHOVER);
    HoverSteps(w, 2000);
    const ResourceUsage before = MeasureResources();
    constexpr int kSteps = 100000;
    const DWORD start = GetTickCount();
    HoverSteps(w, kSteps);
    const DWORD elapsed = GetTickCount() - start;
    const ResourceUsage after = MeasureResources();
    Print("hover steps", kSteps, elapsed, before, after);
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
    for (int i = 0; i < 20; ++i) OpenHoverAndClose();
    PumpMessages(50, nullptr);
    const ResourceUsage before = MeasureResources();
    constexpr int kRounds = 200;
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
