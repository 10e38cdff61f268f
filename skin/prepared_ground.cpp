#include "skin/prepared_ground.h"

#include "skin/window_size.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace lumbra {
namespace {

std::mutex gLock;
std::vector<PreparedGround*> gPrepared;

}  // namespace

PreparedGround::PreparedGround(HWND window, GroundLook look)
    : window_(window), theme_(ThemeGeneration()) {
    const RECT client = ClientRectOf(window);
    width_ = client.right;
    height_ = client.bottom;
    if (!ground_.Resize(width_, height_)) return;
    painter_ = std::thread([this, look = std::move(look)] {
        DrawFrameGround(ground_.Dc(), look, width_, height_);
        // The drawing library wrote the bits directly; GDI reads them next on another thread.
        GdiFlush();
        painted_ = true;
    });
    const std::lock_guard guard(gLock);
    gPrepared.push_back(this);
}

PreparedGround::~PreparedGround() {
    {
        const std::lock_guard guard(gLock);
        std::erase(gPrepared, this);
    }
    if (painter_.joinable()) painter_.join();
}

bool TakePreparedGround(HWND window, int width, int height, unsigned theme, BufferSurface& into) {
    const std::lock_guard guard(gLock);
    const auto found = std::find_if(gPrepared.begin(), gPrepared.end(),
                                    [window](const PreparedGround* p) { return p->window_ == window; });
    if (found == gPrepared.end()) return false;
    PreparedGround& prepared = **found;
    // Asked once: the window's first frame paint takes it or finds it out of date for good.
    gPrepared.erase(found);
    if (prepared.painter_.joinable()) prepared.painter_.join();
    if (!prepared.painted_ || prepared.width_ != width || prepared.height_ != height || prepared.theme_ != theme) {
        return false;
    }
    into.Swap(prepared.ground_);
    return true;
}

}  // namespace lumbra
