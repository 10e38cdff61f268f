/*
 * Lays disabled Static child windows in a control's parent over the native scroll bars of edits
 * and lists, and keeps them matched to those bars. CreateScrollOverlay makes one overlay per side,
 * marks it with the control it covers and replaces its procedure with that side's instance.
 * PlaceScrollOverlays then shows or hides and moves the overlays that exist. ScrollPartAt
 * hit-tests screen points against part rectangles kept on the control's element. Every function
 * finds that element through ScrollingElementOf.
 */
#include "controls/scroll/scroll_overlay.h"

#include "controls/scroll/scroll_bar_geometry.h"
#include "controls/scroll/scroll_overlay_window_proc.h"
#include "skin/apply_window_skin.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_table.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <windowsx.h>

#include <utility>

namespace lumbra {
namespace {

// WS_DISABLED means the overlay receives no mouse or keyboard input of its own.
constexpr DWORD kOverlayStyle = WS_CHILD | WS_CLIPCHILDREN | WS_DISABLED;

HWND OverlayOf(const ScrollingElement& entry, ScrollBarSide side) {
    return side == ScrollBarSide::kVertical ? entry.verticalOverlay : entry.horizontalOverlay;
}

// The native bar's rectangle in the client coordinates of the control's parent, where its
// overlay lives.
RECT BarRectInParent(HWND control, ScrollBarSide side) {
    RECT bar = ReadScrollBar(control, side).rcScrollBar;
    // The bar's two corners are mapped from screen coordinates, the null source, into the parent's
    // client area.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&bar), 2);
    return bar;
}

void MoveOverBar(HWND overlay, const RECT& bar) {
    // HWND_TOP lifts the overlay above its siblings, the control included, so it covers the bar.
    SetWindowPos(overlay, HWND_TOP, bar.left, bar.top, bar.right - bar.left, bar.bottom - bar.top, 0);
}

void ShowWhileBarShows(HWND overlay, HWND control, DWORD barStyle) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    // The overlay shows only while the control is visible and carries that bar's style. SW_SHOWNA
    // shows it without activating it.
    const bool shown = (style & barStyle) && (style & WS_VISIBLE);
    ShowWindow(overlay, shown ? SW_SHOWNA : SW_HIDE);
}

// The edges count as inside on all four sides.
bool Inside(const RECT& r, int x, int y) { return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom; }

}  // namespace

ScrollingElement* ScrollingElementOf(HWND control) {
    const SkinWindowRecord* record = TheSkinTable().OwnerRecordOf(control, kPropOwnerIndex);
    if (!record) return nullptr;
    // A control of class Edit is looked up among the edits, and any other class among the lists.
    const ControlArray& array = ClassNameOf(control) == L"Edit" ? record->edits : record->lists;
    auto* entry = dynamic_cast<ScrollingElement*>(array.At(NumberProperty(control, kPropSkinIndex)));
    // An index whose element belongs to another window yields null.
    return entry && entry->window == control ? entry : nullptr;
}

HWND CreateScrollOverlay(HWND control, ScrollBarSide side, bool visible) {
    // A hidden overlay starts as a 10 by 10 window at the parent's origin until
    // PlaceScrollOverlays moves it.
    const RECT bar = visible ? BarRectInParent(control, side) : RECT{0, 0, 10, 10};
    HWND overlay = CreateWindowExW(0, L"Static", L"", kOverlayStyle | (visible ? WS_VISIBLE : 0), bar.left, bar.top,
                                   bar.right - bar.left, bar.bottom - bar.top, GetParent(control), nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    if (!overlay) return nullptr;
    SetEngineProperty(overlay, kPropScrollTarget, control);
    // Each side has its own template instance, so the procedure knows its side from its address.
    const WNDPROC own = side == ScrollBarSide::kVertical ? &ScrollOverlayWindowProc<ScrollBarSide::kVertical>
                                                         : &ScrollOverlayWindowProc<ScrollBarSide::kHorizontal>;
    ReplaceProcedure(overlay, own);
    MoveOverBar(overlay, bar);
    return overlay;
}

void PlaceScrollOverlays(HWND control) {
    const ScrollingElement* entry = ScrollingElementOf(control);
    if (!entry) return;
    for (const auto& [side, barStyle] : {std::pair{ScrollBarSide::kVertical, WS_VSCROLL},
                                        std::pair{ScrollBarSide::kHorizontal, WS_HSCROLL}}) {
        HWND overlay = OverlayOf(*entry, side);
        // Only existing overlays are updated here; a missing one is never created.
        if (!overlay) continue;
        ShowWhileBarShows(overlay, control, barStyle);
        MoveOverBar(overlay, BarRectInParent(control, side));
    }
}

bool OverlaysCoverBars(HWND control) {
    const auto style = GetWindowLongPtrW(control, GWL_STYLE);
    // A control with neither scroll style needs no overlays and counts as covered.
    if (!(style & (WS_VSCROLL | WS_HSCROLL))) return true;
    const ScrollingElement* entry = ScrollingElementOf(control);
    // Each bar the style shows needs its overlay, and a control without an element counts as
    // uncovered.
    return entry && (!(style & WS_VSCROLL) || entry->verticalOverlay) &&
           (!(style & WS_HSCROLL) || entry->horizontalOverlay);
}

ScrollPart ScrollPartAt(HWND control, ScrollBarSide side, LPARAM lParam) {
    const ScrollingElement* entry = ScrollingElementOf(control);
    HWND overlay = entry ? OverlayOf(*entry, side) : nullptr;
    if (!overlay) return kScrollNone;
    RECT area{};
    GetWindowRect(overlay, &area);
    // lParam is taken in screen coordinates and made relative to the overlay's window rectangle. A
    // point at (505, 230) over an overlay at (500, 200) is tested as (5, 30).
    const int x = GET_X_LPARAM(lParam) - area.left, y = GET_Y_LPARAM(lParam) - area.top;
    const ScrollPartRects& parts = side == ScrollBarSide::kVertical ? entry->verticalParts : entry->horizontalParts;
    // The arrows are tested before the thumb, so where rectangles overlap, an arrow wins.
    if (Inside(parts.firstArrow, x, y)) return kScrollFirstArrow;
    if (Inside(parts.secondArrow, x, y)) return kScrollSecondArrow;
    if (Inside(parts.thumb, x, y)) return kScrollThumb;
    return kScrollNone;
}

}  // namespace lumbra
