#pragma once
// What a skinned child control paints over: a copy of what its skinned parent painted behind
// it (the window's back buffer or a painted tab page, with a container's fill laid over).
#include "skin/skin_object_refresh.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace lumbra {

// A new pooled memory DC of rect's size (rect in the control's coordinates) holding the
// background behind it; nullptr when the control has no skinned top-level ancestor.
HDC TakeBackgroundSnapshot(HWND control, const RECT& rect);
// False, changing nothing, when dc is not in the pool.
bool ReleaseBackgroundSnapshot(HDC dc);
// A pooled memory DC of width × height with a top-down DIB section selected, in its first state;
// a released one of that size when the pool kept one, so its pixels are whatever it last held.
HDC TakePooledDC(int width, int height);
void RegisterSnapshotDC(HDC dc, HBITMAP bitmap, HBITMAP replacedBitmap);
// What a snapshot of rect would be made of: where its pixels come from, the pixels themselves and
// the fill laid over them. Equal fingerprints make equal snapshots; taking one creates no GDI
// object. Empty when the control has no skinned background.
std::vector<std::uint32_t> BackgroundFingerprint(HWND control, const RECT& rect);
// The same for a frame's snapshot of rect, which shows nothing of it inside inner: only the
// pixels of the ring count.
std::vector<std::uint32_t> RingFingerprint(HWND control, const RECT& rect, const RECT& inner);
// The same background, copied into dc at rect's position.
void CopyBackgroundInto(HWND control, HDC dc, const RECT& rect);

struct BackgroundSource {
    bool foundDirectly = false;
    int skinIndex = 0;
    int containerIndex = 0;
    HWND tabHost = nullptr;
};
BackgroundSource FindBackgroundSource(HWND window, bool tabHostsCount);

// Rectangles as left, top, right, bottom.
RECT RectRelativeTo(HWND ancestor, HWND window);
RECT TabPageRect(HWND tabControl);

}  // namespace lumbra
