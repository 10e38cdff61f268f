#pragma once
// The last look a simulated bar was painted in, kept with everything it was painted from, so
// that painting the bar again unchanged (every repaint of its control, most steps of a scroll)
// is one copy.
#include "controls/scroll/scroll_overlay.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace lumbra {

struct BarLookKey {
    int width = 0, height = 0;
    int thickness = 0, thumbTop = 0, thumbBottom = 0;  // of the native bar
    bool thumbShown = false;
    ScrollPart lit = kScrollNone;
    COLORREF accent = 0;
    std::vector<std::uint32_t> background;  // BackgroundFingerprint of the overlay
    bool operator==(const BarLookKey&) const = default;
};

class KeptBarLook {
public:
    KeptBarLook() = default;
    ~KeptBarLook() { Drop(); }
    KeptBarLook(const KeptBarLook&) = delete;
    KeptBarLook& operator=(const KeptBarLook&) = delete;

    // Copies the kept look to target at (0, 0) when it was painted from key; false otherwise.
    bool PresentIfSame(const BarLookKey& key, HDC target) const;
    // Keeps the key.width × key.height picture at (0, 0) of source as the look for key.
    void Keep(BarLookKey key, HDC source);

private:
    void Drop();
    BarLookKey key_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ replaced_ = nullptr;
};

}  // namespace lumbra
