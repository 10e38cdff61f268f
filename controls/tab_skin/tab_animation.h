#pragma once
// One animated picture on a tab skin's page, played by a thread of its own. The thread draws
// each frame over a private copy of the page behind its rectangle, waits the frame's delay on
// a stop signal, and puts that copy back when it ends; stopping joins it within milliseconds.
// The page's paint reads the current frame, so a repaint never wipes the animation.
#include "draw/kernel_handle.h"
#include "draw/byte_buffer.h"
#include "skin/buffer_surface.h"

#include <windows.h>

#include <mutex>

namespace lumbra {

class TabAnimation {
public:
    // rect: left, top, right, bottom on the control.
    TabAnimation(HWND window, ByteBuffer picture, const RECT& rect);
    ~TabAnimation();
    TabAnimation(const TabAnimation&) = delete;
    TabAnimation& operator=(const TabAnimation&) = delete;

    // Starts the thread unless it runs. False when it cannot be started.
    bool Start();
    // Ends the thread and waits for it; the page behind the rectangle is back on the screen.
    void Stop();
    bool Running() const { return static_cast<bool>(thread_); }

    // Only while stopped.
    void Replace(ByteBuffer picture, const RECT& rect);
    void MoveTo(const RECT& rect);
    const RECT& Rect() const { return rect_; }

    // Takes the page behind the rectangle from page (the control's back buffer) and has the
    // thread draw its frame over it again.
    void TakeBackground(HDC page);
    // Draws the frame shown now into dc (control coordinates); nothing when none is shown.
    void DrawFrameInto(HDC dc);

private:
    static DWORD WINAPI ThreadMain(void* self);
    void Run();
    // Draws the active frame of image over the background and shows it; false when stopped.
    void Present(class ImageObject& image);
    void RestoreBackground();

    HWND window_;
    ByteBuffer picture_;
    RECT rect_;
    KernelHandle stop_;
    KernelHandle redraw_;
    KernelHandle thread_;

    // The thread's surfaces; the user-interface thread reads and refreshes them too.
    std::mutex lock_;
    BufferSurface background_;
    BufferSurface frame_;
    bool hasBackground_ = false;
    bool showsFrame_ = false;
};

// How long a frame stays, in milliseconds, from its delay in hundredths of a second. Delays
// below 2 (0 and 10 ms) mean 100 ms, as browsers show them: a GIF must not busy a processor.
int FrameDuration(int delay);

}  // namespace lumbra
