#include "skin/prepared_ground.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace lumbra {
namespace {

std::mutex gLock;
std::vector<PreparedGround*> gPrepared;

}  // namespace

PreparedGround::PreparedGround(GroundLook look, int width, int height, std::function<void()> afterwards)
    : look_(std::move(look)),
      width_(width),
      height_(height),
      afterwards_(std::move(afterwards)),
      paintDone_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    if (!paintDone_ || !ground_.Resize(width_, height_)) return;
    painter_.Reset(CreateThread(nullptr, 0, Paint, this, 0, nullptr));
    if (!painter_) return;
    const std::lock_guard guard(gLock);
    gPrepared.push_back(this);
}

PreparedGround::~PreparedGround() {
    {
        const std::lock_guard guard(gLock);
        std::erase(gPrepared, this);
    }
    Join();
}

DWORD WINAPI PreparedGround::Paint(void* self) {
    auto& prepared = *static_cast<PreparedGround*>(self);
    DrawFrameGround(prepared.ground_.Dc(), prepared.look_, prepared.width_, prepared.height_);
    // The drawing library wrote the bits directly; GDI reads them next on another thread.
    GdiFlush();
    prepared.painted_ = true;
    SetEvent(prepared.paintDone_.Get());
    if (prepared.afterwards_) prepared.afterwards_();
    return 0;
}

void PreparedGround::BelongTo(HWND window) {
    const std::lock_guard guard(gLock);
    window_ = window;
}

void PreparedGround::Join() {
    if (painter_) WaitForSingleObject(painter_.Get(), INFINITE);
    painter_.Reset();
}

bool TakePreparedGround(HWND window, int width, int height, const GroundLook& look, BufferSurface& into) {
    const std::lock_guard guard(gLock);
    const auto found = std::find_if(gPrepared.begin(), gPrepared.end(),
                                    [window](const PreparedGround* p) { return p->window_ == window; });
    if (found == gPrepared.end()) return false;
    PreparedGround& prepared = **found;
    // Asked once: the window's first frame paint takes it or finds it out of date for good.
    gPrepared.erase(found);
    // Only the painting: what its thread does afterwards is not the window's to wait for.
    WaitForSingleObject(prepared.paintDone_.Get(), INFINITE);
    if (!prepared.painted_ || prepared.width_ != width || prepared.height_ != height || !(prepared.look_ == look)) {
        return false;
    }
    into.Swap(prepared.ground_);
    return true;
}

}  // namespace lumbra
