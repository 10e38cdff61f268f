// The pool of snapshot DCs. Message boxes dressed on a loader thread paint their controls there,
// so the lists take a lock; the GDI work runs outside it.
//
// A released snapshot of the pool's own keeps its DC and bitmap for the next take of its size:
// making and deleting a DIB section and a DC for every paint cost more than the copy they hold.
// Only a few are kept, the latest released first, so GDI objects and memory stay bounded.
#include "skin/background_snapshot.h"

#include "skin/buffer_surface.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

namespace lumbra {
namespace {

constexpr size_t kKeptSnapshots = 6;
constexpr long long kKeptPixels = 1 << 20;  // 4 MB of 32-bit pixels

// Owns a pooled DC: on release the DC's first bitmap goes back in, and the bitmap that this
// takes out is deleted with the DC. One of the pool's own (with a size) saved the DC's first
// state, so that it can go back to it and be lent again.
class PooledDC {
public:
    PooledDC(HDC dc, HBITMAP bitmap, HBITMAP replaced, SIZE size = {})
        : dc_(dc), bitmap_(bitmap), replaced_(replaced), size_(size) {}
    ~PooledDC() {
        if (!dc_) return;
        HGDIOBJ taken = replaced_ ? SelectObject(dc_, replaced_) : nullptr;
        if (!taken || taken == HGDI_ERROR) taken = bitmap_;
        DeleteDC(dc_);  // first: a bitmap still selected would not delete
        if (taken) DeleteObject(taken);
    }
    PooledDC(PooledDC&& other) noexcept
        : dc_(std::exchange(other.dc_, nullptr)), bitmap_(other.bitmap_), replaced_(other.replaced_), size_(other.size_) {}
    PooledDC& operator=(PooledDC&& other) noexcept {
        PooledDC gone(std::move(*this));
        dc_ = std::exchange(other.dc_, nullptr);
        bitmap_ = other.bitmap_;
        replaced_ = other.replaced_;
        size_ = other.size_;
        return *this;
    }
    PooledDC(const PooledDC&) = delete;
    PooledDC& operator=(const PooledDC&) = delete;

    HDC Dc() const { return dc_; }
    bool Fits(int width, int height) const { return size_.cx == width && size_.cy == height; }
    long long Pixels() const { return static_cast<long long>(size_.cx) * size_.cy; }

    void Update(HBITMAP bitmap, HBITMAP replaced) {
        bitmap_ = bitmap;
        replaced_ = replaced;
        size_ = {};  // a bitmap of the caller's: given back, not kept
    }

    // Undoes what the borrower changed in the DC (objects, clipping, origins, modes). False when
    // it cannot be lent again: not the pool's own, or its bitmap is no longer the one selected.
    bool Reset() {
        if (size_.cx <= 0 || !RestoreDC(dc_, 1) || SaveDC(dc_) != 1) return false;
        return GetCurrentObject(dc_, OBJ_BITMAP) == bitmap_;
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HBITMAP replaced_;
    SIZE size_;
};

struct SnapshotPool {
    std::mutex lock;
    std::unordered_map<HDC, PooledDC> lent;
    std::deque<PooledDC> kept;  // oldest released first
    long long keptPixels = 0;
};

SnapshotPool& Pool() {
    static SnapshotPool pool;
    return pool;
}

std::optional<PooledDC> NewPooledDC(int width, int height) {
    const HBITMAP bitmap = CreateTopDownDib(width, height);
    const HDC dc = bitmap ? CreateCompatibleDC(nullptr) : nullptr;
    if (!dc) {
        if (bitmap) DeleteObject(bitmap);
        return std::nullopt;
    }
    const auto replaced = static_cast<HBITMAP>(SelectObject(dc, bitmap));
    // One whose state cannot be saved is lent once and deleted at release.
    const SIZE size = SaveDC(dc) == 1 ? SIZE{width, height} : SIZE{};
    return PooledDC(dc, bitmap, replaced, size);
}

}  // namespace

HDC TakePooledDC(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SnapshotPool& pool = Pool();
    {
        std::lock_guard guard(pool.lock);
        const auto found = std::find_if(pool.kept.rbegin(), pool.kept.rend(),
                                        [&](const PooledDC& kept) { return kept.Fits(width, height); });
        if (found != pool.kept.rend()) {
            const HDC dc = found->Dc();
            pool.keptPixels -= found->Pixels();
            pool.lent.emplace(dc, std::move(*found));
            pool.kept.erase(std::next(found).base());
            return dc;
        }
    }
    std::optional<PooledDC> made = NewPooledDC(width, height);
    if (!made) return nullptr;
    const HDC dc = made->Dc();
    std::lock_guard guard(pool.lock);
    pool.lent.emplace(dc, std::move(*made));
    return dc;
}

void RegisterSnapshotDC(HDC dc, HBITMAP bitmap, HBITMAP replacedBitmap) {
    if (!dc) return;
    SnapshotPool& pool = Pool();
    std::lock_guard guard(pool.lock);
    auto [entry, added] = pool.lent.try_emplace(dc, dc, bitmap, replacedBitmap);
    if (!added) entry->second.Update(bitmap, replacedBitmap);
}

bool ReleaseBackgroundSnapshot(HDC dc) {
    SnapshotPool& pool = Pool();
    std::unique_lock guard(pool.lock);
    auto node = pool.lent.extract(dc);
    guard.unlock();
    if (node.empty()) return false;
    // The node's entry releases the DC as it goes when it is not kept.
    if (node.mapped().Pixels() > kKeptPixels || !node.mapped().Reset()) return true;
    std::deque<PooledDC> dropped;
    guard.lock();
    pool.keptPixels += node.mapped().Pixels();
    pool.kept.push_back(std::move(node.mapped()));
    while (pool.kept.size() > kKeptSnapshots || pool.keptPixels > kKeptPixels) {
        pool.keptPixels -= pool.kept.front().Pixels();
        dropped.push_back(std::move(pool.kept.front()));
        pool.kept.pop_front();
    }
    guard.unlock();
    return true;  // dropped ones are deleted here, outside the lock
}

}  // namespace lumbra
