#include "skin/buffer_surface.h"

namespace lumbra {

bool BufferSurface::SetBitmap(HBITMAP bitmap) {
    if (!bitmap) return false;
    if (!dc_) {
        dc_ = CreateCompatibleDC(nullptr);
        if (!dc_) {
            DeleteObject(bitmap);
            return false;
        }
    }
    const HGDIOBJ replaced = SelectObject(dc_, bitmap);
    if (!replaced || replaced == HGDI_ERROR) {
        DeleteObject(bitmap);
        return false;
    }
    if (bitmap_) {
        DeleteObject(bitmap_);
    } else {
        first_ = static_cast<HBITMAP>(replaced);
    }
    bitmap_ = bitmap;
    BITMAP info{};
    GetObjectW(bitmap, sizeof(info), &info);
    width_ = info.bmWidth;
    height_ = info.bmHeight;
    return true;
}

void BufferSurface::Reset() {
    if (dc_) {
        if (first_) SelectObject(dc_, first_);
        DeleteDC(dc_);
    }
    if (bitmap_) DeleteObject(bitmap_);
    dc_ = nullptr;
    bitmap_ = first_ = nullptr;
    width_ = height_ = 0;
}

}  // namespace lumbra
