#pragma once
// A background snapshot held for one composition and given back to its pool with its owner.
#include "skin/background_snapshot.h"

#include <windows.h>

namespace lumbra {

class PooledSnapshot {
public:
    // rect in control's coordinates; Get() is null when the area is empty or has no skinned
    // background.
    PooledSnapshot(HWND control, const RECT& rect) : dc_(TakeBackgroundSnapshot(control, rect)) {}
    ~PooledSnapshot() {
        if (dc_) ReleaseBackgroundSnapshot(dc_);
    }
    PooledSnapshot(const PooledSnapshot&) = delete;
    PooledSnapshot& operator=(const PooledSnapshot&) = delete;
    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

}  // namespace lumbra
