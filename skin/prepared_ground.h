#pragma once
// A window's frame ground painted on a thread of its own while the window is still being made
// (its controls created, its skin applied), so that its first frame paint finds the costly part
// of the frame, the stretched picture, ready.
#include "draw/kernel_handle.h"
#include "skin/buffer_surface.h"
#include "skin/frame_ground.h"

#include <windows.h>

#include <functional>

namespace lumbra {

class PreparedGround {
public:
    // Starts painting the ground of look at width × height; it belongs to no window yet. Its
    // thread then runs afterwards: work that would otherwise take processor time from the
    // painting while the window's thread takes the rest.
    PreparedGround(GroundLook look, int width, int height, std::function<void()> afterwards = {});
    // Waits for the painting and for afterwards; a ground nobody took goes with it.
    ~PreparedGround();
    PreparedGround(const PreparedGround&) = delete;
    PreparedGround& operator=(const PreparedGround&) = delete;

    // From the window's thread, before its first frame paint.
    void BelongTo(HWND window);

private:
    friend bool TakePreparedGround(HWND window, int width, int height, const GroundLook& look, BufferSurface& into);

    static DWORD WINAPI Paint(void* self);
    // Waits for the painting thread, afterwards included, once it was started.
    void Join();

    HWND window_ = nullptr;
    GroundLook look_;
    int width_;
    int height_;
    bool painted_ = false;
    BufferSurface ground_;
    std::function<void()> afterwards_;
    KernelHandle paintDone_;  // set when the painting has ended
    KernelHandle painter_;
};

// Moves the ground prepared for window into into, once it is painted, when it was prepared for
// this size and look; false, changing nothing, otherwise. Either way the window's prepared ground
// is asked for only once.
bool TakePreparedGround(HWND window, int width, int height, const GroundLook& look, BufferSurface& into);

}  // namespace lumbra
