/*
 * Runs the hover fades over the record's hotButton, fadeIn and fadeOut. TrackTitleButtonHover, on
 * mouse moves, starts the timer and picks the button that fades in and the one that fades out.
 * StepTitleButtonFade, on each tick, moves both one step and repaints them. FadeOutOnLeave hands
 * the hot button over to the fade-out. The timer stops once the mouse is away and no fade-out is
 * left.
 */
#include "skin/title_button_fade.h"

#include "skin/frame_painter.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/skinned_window_proc.h"

namespace lumbra {
namespace {

constexpr UINT kFadeTickMs = 20;
constexpr int kFadeSteps = 8;
constexpr int kAlphaPerStep = 30;  // 8 × 30 = 240, the fully hot look

// A fade with no button (0) or already at step 8 has nothing left to do.
bool Unfinished(const FadeState& fade) { return fade.button >= 1 && fade.step < kFadeSteps; }

void StartFadeTimer(SkinWindowRecord& record) {
    // The flag also means "mouse in the band". Clearing it on leaving the band makes a return call
    // SetTimer again, which, with the same id, replaces the running timer.
    if (record.fadeTimerRunning) return;
    record.fadeTimerRunning = SetTimer(record.window, FadeTimerId(record.window), kFadeTickMs, nullptr) != 0;
}

void StopFadeTimer(SkinWindowRecord& record) {
    record.fadeTimerRunning = false;
    KillTimer(record.window, FadeTimerId(record.window));
    record.hotButton = 0;
    record.fadeIn = {};
    record.fadeOut = {};
}

}  // namespace

void RepaintTitleButton(int skinIndex, int button, bool pressed, int hoverAlpha) {
    const SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record || !record->back || button < 1 || button > static_cast<int>(record->titleButtons.size())) return;
    PaintTitleButton(skinIndex, button, nullptr, pressed, hoverAlpha);
}

void TrackTitleButtonHover(int skinIndex, POINT point) {
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record || !record->titleBarEnabled) return;
    if (HitTitleButtonBand(skinIndex, point)) {
        StartFadeTimer(*record);
    } else {
        record->fadeTimerRunning = false;  // the timer runs on until the fade-out has ended
    }
    const int hit = HitTitleButton(skinIndex, point.x, point.y);
    // The hit is also published in the shared settings, 0 when no button is under the mouse.
    Skin().hitTitleButton = hit;
    if (record->hotButton >= 1 && record->hotButton != hit) {
        // A fade-out still running on another button ends at once: one button fades out at a time.
        if (record->fadeOut.step < kFadeSteps) RepaintTitleButton(skinIndex, record->fadeOut.button, false, 0);
        record->fadeOut = {record->hotButton, 0};
    }
    // Moving from button 2 to button 3 gives fadeOut {2, 0} and fadeIn {3, 0}. Staying on 3
    // restarts nothing.
    if (hit >= 1 && hit != record->hotButton) record->fadeIn = {hit, 0};
    record->hotButton = hit;
}

void StepTitleButtonFade(int skinIndex) {
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record) return;
    if (Unfinished(record->fadeIn)) {
        ++record->fadeIn.step;
        // Fade-in alpha climbs 30, 60 … 240. Fade-out falls 210, 180 … 0.
        RepaintTitleButton(skinIndex, record->fadeIn.button, false, kAlphaPerStep * record->fadeIn.step);
    }
    if (Unfinished(record->fadeOut)) {
        ++record->fadeOut.step;
        RepaintTitleButton(skinIndex, record->fadeOut.button, false,
                           kAlphaPerStep * (kFadeSteps - record->fadeOut.step));
    }
    const bool mouseAway = !record->mouseTracked || !record->fadeTimerRunning;
    // The fade-in may be unfinished here. StopFadeTimer clears it together with the hot button.
    if (mouseAway && !Unfinished(record->fadeOut)) StopFadeTimer(*record);
}

void FadeOutOnLeave(int skinIndex) {
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record) return;
    record->mouseTracked = false;
    if (record->hotButton < 1 || !record->titleBarEnabled) return;
    // Both fades mid-way: the running fade-out is cut to its cold look at once, and the fade-in is
    // dropped, because the hot button now starts its own fade-out from step 0. A default fadeOut
    // has button 0, which RepaintTitleButton ignores.
    if (record->fadeIn.step < kFadeSteps && record->fadeOut.step < kFadeSteps) {
        RepaintTitleButton(skinIndex, record->fadeOut.button, false, 0);
        record->fadeIn = {};
    }
    record->fadeOut = {record->hotButton, 0};
    record->hotButton = 0;
}

}  // namespace lumbra
