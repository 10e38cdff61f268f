/*
 * Makes room for glow text in a dressed message box. Each registered text control is measured in
 * its own glow font, and it grows wherever the text needs more than the platform gave it. When a
 * control grows taller, every child at or below its old bottom moves down by the same amount. The
 * box then grows by the widest overflow past its client plus a margin, and by the sum of the
 * height gains. Controls only grow and never shrink.
 */
#include "controls/message_box/message_box_text_fit.h"

#include "controls/message_box/message_box_static.h"
#include "skin/child_windows.h"
#include "skin/skin_text.h"
#include "skin/window_text.h"

#include <algorithm>
#include <cmath>

namespace lumbra {
namespace {

// What the control's text needs in the glow text's font, rounded up; nothing for a picture.
SIZE GlowSizeOf(HWND control, const StaticEntry& entry) {
    const LONG_PTR type = GetWindowLongPtrW(control, GWL_STYLE) & SS_TYPEMASK;
    // An icon or bitmap control gets a zero size, which keeps its own size below, so it is left as
    // it is.
    if (type == SS_ICON || type == SS_BITMAP) return {};
    const SizeF size = GlowTextSize(WindowTextOf(control), entry.fontFace, entry.fontStyle, entry.fontSize);
    return {static_cast<LONG>(std::ceil(size.Width)), static_cast<LONG>(std::ceil(size.Height))};
}

RECT PlaceInBox(HWND box, HWND child) {
    RECT place{};
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// Everything of the box below line moves down by dy.
void MoveDownFrom(HWND box, LONG line, LONG dy) {
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT place = PlaceInBox(box, child);
        // Children moved here are measured later from where they now lie, because each is looked
        // up again when its turn comes.
        if (place.top >= line) {
            SetWindowPos(child, nullptr, place.left, place.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

}  // namespace

void FitMessageBoxTexts(HWND box) {
    constexpr LONG kMargin = 8;
    RECT room{};
    GetClientRect(box, &room);
    SIZE missing{};
    ForEachChild(box, L"Static", [&](HWND child) {
        const StaticEntry* entry = StaticEntryOf(child);
        if (!entry) return;
        const RECT place = PlaceInBox(box, child);
        const SIZE needed = GlowSizeOf(child, *entry);
        const LONG width = std::max(needed.cx, place.right - place.left);
        const LONG height = std::max(needed.cy, place.bottom - place.top);
        // This is the early return when neither width nor height grows. If only the width grows,
        // dy is 0 and nothing moves.
        if (width == place.right - place.left && height == place.bottom - place.top) return;
        const LONG dy = height - (place.bottom - place.top);
        if (dy > 0) MoveDownFrom(box, place.bottom, dy);
        SetWindowPos(child, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // A text at left 60 grown to width 300 needs 60 + 300 + 8 - 330 = 38 more pixels in a
        // client 330 wide. The zero start means an overflow that comes out negative is ignored.
        missing.cx = std::max(missing.cx, place.left + width + kMargin - room.right);
        missing.cy += dy;
    });
    if (missing.cx == 0 && missing.cy == 0) return;
    RECT rect{};
    GetWindowRect(box, &rect);
    // The box keeps its position and grows to the right and downward.
    SetWindowPos(box, nullptr, 0, 0, rect.right - rect.left + missing.cx, rect.bottom - rect.top + missing.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace lumbra
