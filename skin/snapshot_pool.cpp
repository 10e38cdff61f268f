// The pool of snapshot DCs. Message boxes dressed on a loader thread paint their controls there,
// so the list takes a lock; the GDI work runs outside it.
#include "skin/background_snapshot.h"

#include <mutex>
#include <unordered_map>
#include <utility>

namespace lumbra {
namespace {

// Owns a pooled DC: on release the DC's first bitmap goes back in, and the bitmap that this
// takes out is deleted with the DC.
class PooledDC {
public:
    PooledDC(HDC dc, HBITMAP bitmap, HBITMAP replaced) : dc_(dc), bitmap_(bitmap), replaced_(replaced) {}
    ~PooledDC() {
        if (!dc_) return;
        HGDIOBJ taken = replaced_ ? SelectObject(dc_, replaced_) : nullptr;
        if (!taken || taken == HGDI_ERROR) taken = bitmap_;
        DeleteDC(dc_);  // first: a bitmap still selected would not delete
        if (taken) DeleteObject(taken);
    }
    PooledDC(PooledDC&& other) noexcept
        : dc_(std::exchange(other.dc_, nullptr)), bitmap_(other.bitmap_), replaced_(other.replaced_) {}
    PooledDC& operator=(PooledDC&&) = delete;
    PooledDC(const PooledDC&) = delete;
    PooledDC& operator=(const PooledDC&) = delete;

    void Update(HBITMAP bitmap, HBITMAP replaced) {
        bitmap_ = bitmap;
        replaced_ = replaced;
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HBITMAP replaced_;
};

struct SnapshotPool {
    std::mutex lock;
    std::unordered_map<HDC, PooledDC> entries;
};

SnapshotPool& Pool() {
    static SnapshotPool pool;
    return pool;
}

}  // namespace

void RegisterSnapshotDC(HDC dc, HBITMAP bitmap, HBITMAP replacedBitmap) {
    if (!dc) return;
    SnapshotPool& pool = Pool();
    std::lock_guard guard(pool.lock);
    auto [entry, added] = pool.entries.try_emplace(dc, dc, bitmap, replacedBitmap);
    if (!added) entry->second.Update(bitmap, replacedBitmap);
}

bool ReleaseBackgroundSnapshot(HDC dc) {
    SnapshotPool& pool = Pool();
    std::unique_lock guard(pool.lock);
    auto node = pool.entries.extract(dc);
    guard.unlock();
    return !node.empty();  // the node's entry releases the DC as it goes
}

}  // namespace lumbra
