#pragma once
// What a control painter draws on: the background snapshot behind the control with a drawing
// surface over it. Every layer goes into the snapshot and reaches the target in one copy, so a
// control never flickers through its layers; the snapshot goes back to its pool with the canvas.
#include "draw/graphics_object.h"
#include "skin/dib_canvas.h"

#include <optional>

#include <windows.h>

namespace lumbra {

class SnapshotCanvas {
public:
    // The area (0, 0, width, height) of control.
    SnapshotCanvas(HWND control, int width, int height);
    ~SnapshotCanvas();
    SnapshotCanvas(const SnapshotCanvas&) = delete;
    SnapshotCanvas& operator=(const SnapshotCanvas&) = delete;

    // False when there is nothing to draw on: an empty area or no skinned background.
    bool Ready() const { return canvas_ && canvas_->Ready(); }
    GraphicsObject& Graphics() { return canvas_->Graphics(); }
    // For GDI drawing between the layers drawn with Graphics().
    HDC Dc() const { return snapshot_; }
    // Ends the drawing and copies the picture to target at (0, 0).
    void Present(HDC target);

private:
    HDC snapshot_ = nullptr;
    std::optional<DibCanvas> canvas_;
    int width_;
    int height_;
};

}  // namespace lumbra
