/*
 * Plays one picture on a tab page on its own thread. Run loads the picture and loops its frames:
 * each Present copies the kept background into frame_, stretches the active frame over it and
 * copies that to the window. Between frames the thread waits on stop_ and redraw_; redraw_
 * re-presents without advancing the frame, and stop_ restores the background and ends the thread.
 * lock_ guards the rectangle, both surfaces and the two flags, which the user-interface thread
 * reaches through TakeBackground, DrawFrameInto, MoveTo and Replace. Nothing shows until
 * TakeBackground has supplied the page behind the rectangle.
 */
#include "controls/tab_skin/tab_animation.h"

#include "draw/graphics_object.h"
#include "draw/image_object.h"
#include "draw/stretched_image.h"
#include "skin/dib_canvas.h"
#include "skin/frame_dc.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace lumbra {
namespace {

constexpr char kTimeDimension[] = "{6AEDBD6D-3FB5-418A-83A6-7F45229DC872}";
constexpr int kUnknownDelay = 10;

int Width(const RECT& rect) { return rect.right - rect.left; }
int Height(const RECT& rect) { return rect.bottom - rect.top; }

// Milliseconds until the deadline that started at start, 0 once it has passed.
DWORD Remaining(DWORD start, DWORD duration) {
    // Unsigned subtraction stays right across the tick counter's wrap: start 0xFFFFFFF0 and now
    // 0x10 give 32 ms elapsed.
    const DWORD elapsed = GetTickCount() - start;
    return elapsed < duration ? duration - elapsed : 0;
}

}  // namespace

// delay 5 gives 50 ms; 0 or 1 give 100 ms.
int FrameDuration(int delay) { return delay < 2 ? 100 : delay * 10; }

// stop_ resets manually, so it stays signalled until Start clears it; redraw_ resets itself, so
// each TakeBackground wakes one re-present.
TabAnimation::TabAnimation(HWND window, ByteBuffer picture, const RECT& rect)
    : window_(window),
      picture_(std::move(picture)),
      rect_(rect),
      stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      redraw_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}

TabAnimation::~TabAnimation() { Stop(); }

bool TabAnimation::Start() {
    if (thread_) return true;
    // No thread starts when an event is missing or the rectangle is empty, e.g. right equal to
    // left.
    if (!stop_ || !redraw_ || Width(rect_) <= 0 || Height(rect_) <= 0) return false;
    // Clears the signal the previous Stop left set, or the new thread would end at once.
    ResetEvent(stop_.Get());
    thread_.Reset(CreateThread(nullptr, 0, &TabAnimation::ThreadMain, this, 0, nullptr));
    return static_cast<bool>(thread_);
}

// The thread never waits for the user-interface thread, so this join ends within one frame's
// drawing.
void TabAnimation::Stop() {
    if (!thread_) return;
    // The stop signal is set before the join, so the wait ends once the thread has restored the
    // background.
    SetEvent(stop_.Get());
    WaitForSingleObject(thread_.Get(), INFINITE);
    thread_.Reset();
}

void TabAnimation::Replace(ByteBuffer picture, const RECT& rect) {
    std::lock_guard guard(lock_);
    picture_ = std::move(picture);
    rect_ = rect;
    // The old frame and background no longer match the rectangle, so nothing is drawn until
    // TakeBackground runs again.
    hasBackground_ = false;
    showsFrame_ = false;
}

void TabAnimation::MoveTo(const RECT& rect) {
    std::lock_guard guard(lock_);
    rect_ = rect;
    hasBackground_ = false;
    showsFrame_ = false;
}

void TabAnimation::TakeBackground(HDC page) {
    {
        std::lock_guard guard(lock_);
        // With no page or no surface of the rectangle's size, the background stays missing and no
        // redraw is signalled.
        if (!page || !background_.Resize(Width(rect_), Height(rect_))) return;
        BitBlt(background_.Dc(), 0, 0, Width(rect_), Height(rect_), page, rect_.left, rect_.top, SRCCOPY);
        hasBackground_ = true;
    }
    // Signalled after the lock is released, so the woken thread can take it at once.
    SetEvent(redraw_.Get());
}

void TabAnimation::DrawFrameInto(HDC dc) {
    std::lock_guard guard(lock_);
    if (showsFrame_) BitBlt(dc, rect_.left, rect_.top, Width(rect_), Height(rect_), frame_.Dc(), 0, 0, SRCCOPY);
}

DWORD WINAPI TabAnimation::ThreadMain(void* self) {
    static_cast<TabAnimation*>(self)->Run();
    return 0;
}

// A still picture is drawn once and again only when the page is repainted.
void TabAnimation::Run() {
    ImageObject image;
    // A picture that does not load ends the thread without drawing; thread_ stays set until Stop.
    if (!image.LoadFromBytes(picture_)) return;
    // At least one frame even when the count is 0, which keeps the modulo above from dividing by
    // zero.
    const int count = std::max(1, image.GetFrameCount(kTimeDimension));
    std::vector<int> delays;
    image.GetFrameDelays(delays);
    const HANDLE signals[] = {stop_.Get(), redraw_.Get()};
    for (int frame = 0;; frame = (frame + 1) % count) {
        if (count > 1) image.SelectActiveFrame(kTimeDimension, frame);
        Present(image);
        // A frame without a delay gets kUnknownDelay, 10 hundredths, so 100 ms.
        const int delay = frame < static_cast<int>(delays.size()) ? delays[static_cast<size_t>(frame)] : kUnknownDelay;
        // A single frame waits without a deadline; only a redraw or stop wakes it.
        const DWORD duration = count > 1 ? static_cast<DWORD>(FrameDuration(delay)) : INFINITE;
        const DWORD start = GetTickCount();
        for (;;) {
            const DWORD signal =
                WaitForMultipleObjects(2, signals, FALSE, duration == INFINITE ? INFINITE : Remaining(start, duration));
            if (signal == WAIT_TIMEOUT) break;
            // Anything but a redraw, the stop signal or a failed wait, ends the thread.
            if (signal != WAIT_OBJECT_0 + 1) {
                RestoreBackground();
                return;
            }
            Present(image);
        }
    }
}

void TabAnimation::Present(ImageObject& image) {
    std::lock_guard guard(lock_);
    const int width = Width(rect_);
    const int height = Height(rect_);
    // Without a background there is nothing to draw over, so no frame appears.
    if (!hasBackground_ || !frame_.Resize(width, height)) return;
    BitBlt(frame_.Dc(), 0, 0, width, height, background_.Dc(), 0, 0, SRCCOPY);
    {
        DibCanvas canvas(frame_.Dc());
        GraphicsObject& graphics = canvas.Graphics();
        if (canvas.Ready())
            DrawImageStretched(graphics, image, 0, 0, static_cast<float>(width), static_cast<float>(height));
    }
    // Set before the screen copy, so DrawFrameInto can paint the frame even when the window's DC
    // is unavailable.
    showsFrame_ = true;
    const FrameDC screen(window_, nullptr);
    if (screen.Get()) BitBlt(screen.Get(), rect_.left, rect_.top, width, height, frame_.Dc(), 0, 0, SRCCOPY);
}

void TabAnimation::RestoreBackground() {
    std::lock_guard guard(lock_);
    // Cleared first, so the page's paint stops drawing a frame even when no background is kept.
    showsFrame_ = false;
    if (!hasBackground_) return;
    const FrameDC screen(window_, nullptr);
    if (screen.Get())
        BitBlt(screen.Get(), rect_.left, rect_.top, Width(rect_), Height(rect_), background_.Dc(), 0, 0, SRCCOPY);
}

}  // namespace lumbra
