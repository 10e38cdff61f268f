#pragma once
// Pictures decoded once and kept for the life of the process: painters draw the same few embedded
// pictures on every paint, and decoding one costs far more than drawing it. The pixels are kept
// as plain 32-bit ARGB memory that every thread may read; each use wraps them in a bitmap of its
// own, so no drawing object is shared between threads or outlives the drawing session.
#include "draw/bitmap_object.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace lumbra {

struct KeptPixels {
    int width = 0;
    int height = 0;
    float dpiX = 96;
    float dpiY = 96;
    std::vector<std::uint32_t> argb;  // row by row from the top
};

class KeptPicture {
public:
    // Decodes bytes unless a picture of the same bytes was decoded before. Not ready when bytes
    // are empty or not a picture.
    explicit KeptPicture(std::span<const std::uint8_t> bytes);
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    bool Ready() const { return bitmap_.GetNativeHandle() != nullptr; }
    // A bitmap over the kept pixels, at the resolution the file gave.
    const BitmapObject& Picture() const { return bitmap_; }
    // A bitmap of target's own with the kept pixels and resolution, for an owner that keeps the
    // picture; false when this one is not ready.
    bool CopyTo(BitmapObject& target) const;
    int Width() const { return pixels_ ? pixels_->width : 0; }
    int Height() const { return pixels_ ? pixels_->height : 0; }

private:
    std::shared_ptr<const KeptPixels> pixels_;
    BitmapObject bitmap_;
};

}  // namespace lumbra
