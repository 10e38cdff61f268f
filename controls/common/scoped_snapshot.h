#pragma once
// A background snapshot held for one paint and given back to its pool with its owner; painters
// that take one usually copy to a WholeWindowDC (draw/gdi_handles.h).
#include "draw/gdi_handles.h"
#include "skin/background_snapshot.h"

#include <windows.h>

#include <utility>

namespace lumbra {

class ScopedSnapshot {
public:
    explicit ScopedSnapshot(HDC snapshot) : dc_(snapshot) {}
    // rect in the control's window coordinates.
    ScopedSnapshot(HWND control, const RECT& rect) : dc_(TakeBackgroundSnapshot(control, rect)) {}
    ~ScopedSnapshot() {
        if (dc_) ReleaseBackgroundSnapshot(dc_);
    }
    ScopedSnapshot(const ScopedSnapshot&) = delete;
    ScopedSnapshot& operator=(const ScopedSnapshot&) = delete;
    HDC Get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HDC dc_;
};

}  // namespace lumbra
