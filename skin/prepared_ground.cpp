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

PreparedGround::PreparedGround(GroundLook look, int width, int height)
    : look_(std::move(look)), width_(width), height_(height) {
    if (!ground_.Resize(width_, height_)) return;
    const int middle = height_ / 2;
    bands_[0] = {this, 0, middle, {}};
    bands_[1] = {this, middle, height_, {}};
    for (Band& band : bands_) {
        band.painter.Reset(CreateThread(nullptr, 0, Paint, &band, 0, nullptr));
        if (!band.painter) return;
    }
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

DWORD WINAPI PreparedGround::Paint(void* band) {
    const Band& rows = *static_cast<Band*>(band);
    PreparedGround& prepared = *rows.ground;
    DrawFrameGroundRows(prepared.ground_.Dc(), prepared.look_, prepared.width_, prepared.height_, rows.top,
                        rows.bottom);
    // The drawing library wrote the bits directly; GDI reads them next on another thread.
    GdiFlush();
    ++prepared.bandsPainted_;
    return 0;
}

void PreparedGround::BelongTo(HWND window) {
    const std::lock_guard guard(gLock);
    window_ = window;
}

void PreparedGround::Join() {
    for (Band& band : bands_) {
        if (band.painter) WaitForSingleObject(band.painter.Get(), INFINITE);
        band.painter.Reset();
    }
}

bool TakePreparedGround(HWND window, int width, int height, const GroundLook& look, BufferSurface& into) {
    const std::lock_guard guard(gLock);
    const auto found = std::find_if(gPrepared.begin(), gPrepared.end(),
                                    [window](const PreparedGround* p) { return p->window_ == window; });
    if (found == gPrepared.end()) return false;
    PreparedGround& prepared = **found;
    // Asked once: the window's first frame paint takes it or finds it out of date for good.
    gPrepared.erase(found);
    prepared.Join();
    if (!prepared.Painted() || prepared.width_ != width || prepared.height_ != height || !(prepared.look_ == look)) {
        return false;
    }
    into.Swap(prepared.ground_);
    return true;
}

}  // namespace lumbra
