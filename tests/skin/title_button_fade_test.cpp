// The title buttons' hover fades, driven by mouse and timer messages, and what a press runs.
#include "skin/frame_painter.h"
#include "skin/skin_settings.h"
#include "skin/title_button_fade.h"
#include "skinned_test_window.h"

#include <gtest/gtest.h>

#include <span>

namespace lumbra::test {
namespace {

// The button's pixels as a direct paint with this hover alpha leaves them; the button is painted
// back as it was afterwards only if the caller repaints it.
std::vector<COLORREF> PaintedWithAlpha(const SkinnedTestWindow& w, int button, int alpha) {
    // Gives the reference look for this alpha; comparing it with what a tick left checks the
    // tick's alpha exactly.
    PaintTitleButton(w.Index(), button, nullptr, false, alpha);
    return w.ButtonPixels(button);
}

class TitleButtonFade : public ::testing::Test {
protected:
    void SetUp() override {
        // Shown and painted first, so the back buffer holds the frame before any pixels are
        // compared.
        w.ShowPainted();
        minimise = w.Button(kMinimizeButton);
        close = w.Button(kCloseButton);
    }

    // One tick; checks that it moved each fading button to exactly its next alpha.
    void TickAndExpect(int fadingIn, int alphaIn, int fadingOut, int alphaOut) {
        const auto inBefore = w.ButtonPixels(fadingIn);
        w.Tick();
        // Both fading buttons are sampled before either reference paint, because each reference
        // paint overwrites the pixels being checked.
        const auto in = w.ButtonPixels(fadingIn);
        const auto out = fadingOut ? w.ButtonPixels(fadingOut) : std::vector<COLORREF>{};
        EXPECT_NE(in, inBefore) << "the tick did not repaint button " << fadingIn;
        EXPECT_EQ(in, PaintedWithAlpha(w, fadingIn, alphaIn)) << "button " << fadingIn << " at alpha " << alphaIn;
        if (fadingOut) {
            EXPECT_EQ(out, PaintedWithAlpha(w, fadingOut, alphaOut)) << "button " << fadingOut << " at alpha " << alphaOut;
        }
    }

    SkinnedTestWindow w;
    int minimise = 0, close = 0;
};

TEST_F(TitleButtonFade, OntoOneButtonThenStraightToAnotherThenOutOfTheWindow) {
    w.MoveMouse(w.ButtonCentre(minimise));
    w.Send(WM_MOUSEHOVER);
    // Entering a button and hovering starts the fade timer.
    EXPECT_TRUE(w.Record().fadeTimerRunning);
    for (int step = 1; step <= 8; ++step) {
        SCOPED_TRACE(step);
        // The fade-in rises 30 per tick: steps 1 to 8 give alphas 30 to 240.
        TickAndExpect(minimise, 30 * step, 0, 0);
    }

    // Minimise fades out (210 … 0) while close fades in (30 … 240), eight ticks each.
    w.MoveMouse(w.ButtonCentre(close));
    EXPECT_EQ(w.Record().hotButton, close);
    for (int step = 1; step <= 8; ++step) {
        SCOPED_TRACE(step);
        // At step 3, for example, close is at 90 and minimise at 150.
        TickAndExpect(close, 30 * step, minimise, 240 - 30 * step);
        // Both fades count steps from the same tick, so they finish together after eight.
        EXPECT_EQ(w.Record().fadeIn.step, step);
        EXPECT_EQ(w.Record().fadeOut.step, step);
    }
    // The pointer rests in the band: the timer goes on.
    EXPECT_TRUE(w.Record().fadeTimerRunning);

    // Leaving the window clears the hot button, leaving only the fade-out to run.
    w.Send(WM_MOUSELEAVE);
    EXPECT_EQ(w.Record().hotButton, 0);
    for (int step = 1; step <= 8; ++step) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(w.Record().fadeTimerRunning);
        TickAndExpect(close, 240 - 30 * step, 0, 0);
    }
    // After the eighth fade-out tick the timer has stopped; KillTimer failing confirms no timer
    // with that id is left.
    EXPECT_FALSE(w.Record().fadeTimerRunning);
    EXPECT_FALSE(KillTimer(w.Handle(), FadeTimerId(w.Handle()))) << "the fade timer still runs";
    EXPECT_EQ(w.Record().fadeOut.button, 0);
}

TEST_F(TitleButtonFade, LeavingTheBandForTheBodyFadesOutAndStopsTheTimer) {
    w.MoveMouse(w.ButtonCentre(close));
    w.Send(WM_MOUSEHOVER);
    // Eight ticks bring close to its full alpha of 240 before the pointer moves away.
    for (int i = 0; i < 8; ++i) w.Tick();
    // (150, 150) lies in the body, below the title band.
    w.MoveMouse({150, 150});
    EXPECT_EQ(w.Record().hotButton, 0);
    for (int step = 1; step <= 8; ++step) {
        SCOPED_TRACE(step);
        TickAndExpect(close, 240 - 30 * step, 0, 0);
    }
    EXPECT_FALSE(KillTimer(w.Handle(), FadeTimerId(w.Handle())));
}

TEST_F(TitleButtonFade, AFadeOutCutShortByTheNextEndsNormalAtOnce) {
    const int maximise = w.Button(kMaximizeButton);
    w.MoveMouse(w.ButtonCentre(minimise));
    w.Send(WM_MOUSEHOVER);
    for (int i = 0; i < 8; ++i) w.Tick();
    w.MoveMouse(w.ButtonCentre(maximise));
    w.Tick();
    // Two ticks take the minimise fade-out from 240 down to 180.
    w.Tick();
    const auto normal = PaintedWithAlpha(w, minimise, 0);
    // PaintedWithAlpha just painted minimise at 0, so it is put back at 180 to show the fade-out
    // state before the next move.
    PaintTitleButton(w.Index(), minimise, nullptr, false, 180);  // where its fade-out stands
    // A new fade starting while minimise is still fading out ends that fade at once: minimise
    // snaps to normal, and the fade-out slot passes to maximise.
    w.MoveMouse(w.ButtonCentre(close));
    EXPECT_EQ(w.ButtonPixels(minimise), normal);
    EXPECT_EQ(w.Record().fadeOut.button, maximise);
    EXPECT_EQ(w.Record().fadeIn.button, close);
}

// Counts handler calls; both are reset before each case.
int gHelpRuns = 0, gMenuRuns = 0;
void CountHelp(std::span<const std::int32_t>) { ++gHelpRuns; }
void CountMenu(std::span<const std::int32_t>) { ++gMenuRuns; }

TEST_F(TitleButtonFade, PressOnOneButtonAndReleaseOnAnotherRunsTheSecond) {
    SetHelpButtonHandler(w.Handle(), CountHelp);
    SetMenuButtonHandler(w.Handle(), CountMenu);
    const int help = w.Button(kHelpButton), menu = w.Button(kMenuButton);
    struct Case {
        int press, release, helpRuns, menuRuns;
    };
    // The handler that runs belongs to the button under the release, whichever button was pressed.
    for (const Case c : {Case{help, menu, 0, 1}, Case{menu, help, 1, 0}, Case{help, help, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.press << " -> " << c.release);
        gHelpRuns = gMenuRuns = 0;
        w.MoveMouse(w.ButtonCentre(c.press));
        const auto hot = w.ButtonPixels(c.press);
        w.Send(WM_LBUTTONDOWN, MK_LBUTTON, PackPoint(w.ButtonCentre(c.press)));
        // The press must repaint the button differently from its hot look.
        EXPECT_NE(w.ButtonPixels(c.press), hot) << "not painted pressed";
        w.MoveMouse(w.ButtonCentre(c.release));
        w.Send(WM_LBUTTONUP, 0, PackPoint(w.ButtonCentre(c.release)));
        EXPECT_EQ(gHelpRuns, c.helpRuns);
        EXPECT_EQ(gMenuRuns, c.menuRuns);
        // A button whose action keeps the window shows hot, not pressed, after the release.
        EXPECT_EQ(w.ButtonPixels(c.release), PaintedWithAlpha(w, c.release, 240));
        // Moving into the body ends the hover, so each case starts with no hot button.
        w.MoveMouse({150, 150});
    }
}

TEST_F(TitleButtonFade, ReleasingOnCloseAfterPressingMinimiseClosesTheWindow) {
    w.MoveMouse(w.ButtonCentre(minimise));
    w.Send(WM_LBUTTONDOWN, MK_LBUTTON, PackPoint(w.ButtonCentre(minimise)));
    w.MoveMouse(w.ButtonCentre(close));
    w.Send(WM_LBUTTONUP, 0, PackPoint(w.ButtonCentre(close)));
    // Close acts on the release even after another button was pressed; the wrapper's destructor
    // then skips DestroyWindow.
    EXPECT_FALSE(IsWindow(w.Handle()));
}

}  // namespace
}  // namespace lumbra::test
