/*
 * Drives the hover highlight from mouse messages and a timer. fadeIn and fadeOut each hold one
 * item and a step from 0 to 8. Fade-in paints alpha step × 20, and fade-out paints 160 − step ×
 * 20, so both pass through the same alphas. FadeIn starts the timer only once hovering is set by
 * OnStripMouseHover, while FadeOut starts it at once. Each tick advances both fades by one step
 * and repaints through RepaintItemNow, and the timer stops once neither fade has steps left.
 */
#include "controls/picture_button/picture_button_hover.h"

#include "controls/picture_button/picture_button_layout.h"
#include "controls/picture_button/picture_strip_painter.h"

namespace lumbra {
namespace {

constexpr UINT kStepMilliseconds = 20;
constexpr int kLastStep = 8;
constexpr int kAlphaPerStep = 20;
constexpr int kFullAlpha = kLastStep * kAlphaPerStep;

ItemLook Look(const PictureButtonRecord& record, int item, int alpha) {
    ItemLook look;
    // Alpha 0 leaves hotAlpha empty, so the look is the plain one.
    if (alpha > 0) look.hotAlpha = alpha;
    look.pressed = record.pressed && record.pressedItem == item;
    return look;
}

void StartHoverTimer(PictureButtonRecord& record) {
    if (record.timerRunning) return;
    // The timer id is the window handle, and timerRunning is set only when SetTimer succeeds.
    record.timerRunning = SetTimer(record.window, HoverTimerId(record.window), kStepMilliseconds, nullptr) != 0;
}

// The fade-out takes over at the alpha the item had reached, so an item that never lit up does
// not flash on its way out. A fade-out still running for another item ends at once.
void FadeOut(PictureButtonRecord& record, int item) {
    if (record.fadeOut.item != 0 && record.fadeOut.item != item) RepaintItemNow(record, record.fadeOut.item, {});
    // Example: an item that reached step 3 (alpha 60) starts its fade-out at step 5, so the next
    // tick paints 160 − 6 × 20 = 40. One that never lit gets step 8 and is repainted plain at
    // once.
    const int reached = record.fadeIn.item == item ? record.fadeIn.step : 0;
    record.fadeOut = ItemFade{item, kLastStep - reached};
    if (record.fadeOut.step >= kLastStep) {
        RepaintItemNow(record, item, {});
        record.fadeOut = {};
    } else {
        StartHoverTimer(record);
    }
}

// An item still fading out fades back in from where it is.
void FadeIn(PictureButtonRecord& record, int item) {
    if (record.fadeOut.item == item) {
        // Example: a fade-out at step 6 (alpha 40) resumes as fade-in step 2, and the next tick
        // paints alpha 60.
        record.fadeIn = ItemFade{item, kLastStep - record.fadeOut.step};
        record.fadeOut = {};
    } else {
        record.fadeIn = ItemFade{item, 0};
    }
    if (record.hovering) StartHoverTimer(record);
}

void TrackLeaveAndHover(HWND window) {
    // A hover time of 1 ms makes WM_MOUSEHOVER, and with it the timer, follow almost at once.
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, window, 1};
    TrackMouseEvent(&track);
}

}  // namespace

UINT_PTR HoverTimerId(HWND window) { return reinterpret_cast<UINT_PTR>(window); }

void StopHoverTimer(PictureButtonRecord& record) {
    KillTimer(record.window, HoverTimerId(record.window));
    record.timerRunning = false;
}

void OnStripMouseMove(PictureButtonRecord& record, POINT point) {
    const int hit = ItemAt(record, point);
    if (hit != record.hoverItem) {
        // FadeOut reads the old item's fadeIn step, so it must run before fadeIn is cleared.
        if (record.hoverItem != 0) FadeOut(record, record.hoverItem);
        record.fadeIn = {};
        if (hit != 0) FadeIn(record, hit);
        record.hoverItem = hit;
    }
    if (!record.hovering) TrackLeaveAndHover(record.window);
}

void OnStripMouseHover(PictureButtonRecord& record) {
    record.hovering = true;
    StartHoverTimer(record);
}

void OnStripHoverTick(PictureButtonRecord& record) {
    if (record.fadeIn.item != 0 && record.fadeIn.step < kLastStep) {
        ++record.fadeIn.step;
        RepaintItemNow(record, record.fadeIn.item, Look(record, record.fadeIn.item, record.fadeIn.step * kAlphaPerStep));
    }
    if (record.fadeOut.item != 0 && record.fadeOut.step < kLastStep) {
        ++record.fadeOut.step;
        const int item = record.fadeOut.item;
        RepaintItemNow(record, item, Look(record, item, kFullAlpha - record.fadeOut.step * kAlphaPerStep));
        if (record.fadeOut.step >= kLastStep) record.fadeOut = {};
    }
    const bool fadingIn = record.fadeIn.item != 0 && record.fadeIn.step < kLastStep;
    // The timer also stops once a fade-in has reached its last step.
    if (!fadingIn && record.fadeOut.item == 0) StopHoverTimer(record);
}

void OnStripMouseLeave(PictureButtonRecord& record) {
    record.hovering = false;
    // Leaving the strip drops the pressed item, so no press carries over to a later return.
    record.pressedItem = 0;
    if (record.hoverItem != 0) FadeOut(record, record.hoverItem);
    record.hoverItem = 0;
    record.fadeIn = {};
    // The timer keeps running while the leaving item still fades out.
    if (record.fadeOut.item == 0) StopHoverTimer(record);
}

void ShowItemHot(PictureButtonRecord& record, int item) {
    RepaintItemNow(record, item, Look(record, item, kFullAlpha));
    // Setting the last step stops later ticks from repainting the item at a lower alpha.
    if (record.fadeIn.item == item) record.fadeIn.step = kLastStep;
}

}  // namespace lumbra
