/*
 * Pairs a pooled snapshot with a drawing surface over it; the surface is always dropped before the
 * snapshot is copied out or released.
 */
#include "controls/common/snapshot_canvas.h"

#include "skin/background_snapshot.h"

namespace lumbra {

SnapshotCanvas::SnapshotCanvas(HWND control, int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) return;
    snapshot_ = TakeBackgroundSnapshot(control, RECT{0, 0, width, height});
    if (snapshot_) canvas_.emplace(snapshot_);
}

SnapshotCanvas::~SnapshotCanvas() {
    canvas_.reset();
    if (snapshot_) ReleaseBackgroundSnapshot(snapshot_);
}

void SnapshotCanvas::Present(HDC target) {
    if (!Ready()) return;
    // Dropping the canvas ends its drawing before the copy. Afterwards Ready() is false, so a
    // second Present does nothing.
    canvas_.reset();
    BitBlt(target, 0, 0, width_, height_, snapshot_, 0, 0, SRCCOPY);
}

}  // namespace lumbra
