#pragma once
// The background that a translucent control shows behind its text: what its skinned parent
// painted there, under the white layer.
#include <windows.h>

#include <cstdint>
#include <vector>

namespace lumbra {

// A new device-dependent bitmap of control's client area holding the skinned background with the
// white layer over it (whatever the overlay mode); null when the control has no skinned
// background or an empty client area. The caller owns the bitmap.
HBITMAP MakeOverlaidBitmap(HWND control);
// What MakeOverlaidBitmap(control) would be made of now: equal fingerprints, equal bitmaps.
std::vector<std::uint32_t> OverlaidFingerprint(HWND control);

}  // namespace lumbra
