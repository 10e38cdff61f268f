/*
 * Runs as the replacement window procedure of every registered list control. It finds the
 * control's entry and handles mouse, focus, paint, non-client, scroll and key messages around the
 * replaced procedure. Hover, leave and focus update the entry's hot and focused flags and repaint
 * the skin's frame through PaintListFrame. Moves, resizes, scrolls and arrow keys keep the
 * scroll-bar overlays placed over the native bars and repainted. In translucent-control mode,
 * erase and paint are sent to the list paint routines by control kind, and scrolls go through
 * ScrollUnseen. A window without an entry goes straight to the replaced procedure.
 */
#include "controls/list/list_window_proc.h"

#include "controls/common/hover_tracking.h"
#include "controls/list/list_entry.h"
#include "controls/list/list_frame.h"
#include "controls/list/list_paint.h"
#include "controls/list/unseen_scroll.h"
#include "controls/common/inner_edit_colour.h"
#include "controls/common/overlaid_background.h"
#include "controls/scroll/scroll_overlay.h"
#include "skin/replaced_procedure.h"
#include "skin/apply_window_skin.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <commctrl.h>

namespace lumbra {
namespace {

// The two numbers PaintListFrame takes, read from the window's properties by RefOf.
struct ListRef {
    int skinIndex;
    int number;
};

ListRef RefOf(HWND window) { return {NumberProperty(window, kPropOwnerIndex), NumberProperty(window, kPropSkinIndex)}; }

LONG_PTR StyleOf(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

// Read on every call, so a change to the overlay setting takes effect on the next message.
bool Overlaid() { return Skin().controlOverlayEnabled; }

// The bar that a scroll message moved, when the control shows it.
void RepaintScrolledBar(HWND window, UINT message) {
    const LONG_PTR style = StyleOf(window);
    // Only the bar named by the message is repainted, and only while the style shows it.
    if (message == WM_VSCROLL && (style & WS_VSCROLL)) {
        PaintScrollOverlay(window, ScrollBarSide::kVertical, kScrollNone);
    }
    if (message == WM_HSCROLL && (style & WS_HSCROLL)) {
        PaintScrollOverlay(window, ScrollBarSide::kHorizontal, kScrollNone);
    }
}

void OnMouseMove(HWND window, ListEntry& entry) {
    SkinWindowRecord* record = NoteMouseOver(window);
    // The frame is repainted only when the record's hot look for lists is not yet shown, not on
    // every move within the control.
    if (!record || HotLookShows(*record, HoverKind::kList)) return;
    entry.hot = true;
    const ListRef ref = RefOf(window);
    PaintListFrame(ref.skinIndex, ref.number, true);
    NoteHotLookShown(*record, HoverKind::kList);
}

void OnMouseLeave(HWND window, ListEntry& entry) {
    NoteMouseLeft(window);
    // The frame is painted with hot false explicitly; focus still comes from the entry.
    entry.hot = false;
    const ListRef ref = RefOf(window);
    PaintListFrame(ref.skinIndex, ref.number, false);
}

void OnFocusChange(HWND window, ListEntry& entry, bool focused) {
    // The flag is stored first, because PaintListFrame without arguments reads both states from
    // the entry.
    entry.focused = focused;
    const ListRef ref = RefOf(window);
    PaintListFrame(ref.skinIndex, ref.number);
}

bool OwnerDrawnList(HWND window, const ListEntry& entry) {
    // A combo box's own list, and a list box with either owner-draw style, keep the replaced
    // procedure's erase.
    return entry.kind == ListClass::kComboList ||
           (entry.kind == ListClass::kListBox && (StyleOf(window) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)));
}

LRESULT OnEraseBackground(HWND window, const ListEntry& entry, WPARAM wParam, LPARAM lParam) {
    if (!Overlaid() || OwnerDrawnList(window, entry)) return CallReplaced(window, WM_ERASEBKGND, wParam, lParam);
    const auto dc = reinterpret_cast<HDC>(wParam);
    // Returning 1 reports the ground as laid. For every kind but a picker the paint lays it, and a
    // picker whose paint copies the whole client (groundInPaint) needs none. Any other picker gets
    // the overlaid background and the skin's text colour here.
    SetBkMode(dc, TRANSPARENT);
    if (entry.kind != ListClass::kPicker || entry.groundInPaint) return 1;
    PaintOverlaidBackground(window, dc, true);
    return static_cast<LRESULT>(
        SetTextColor(dc, static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(EngineProperty(window, kPropTextColour)))));
}

// An IP-address control lays its ground in the window colour; its fields are edits.
bool IsAddressPicker(HWND window, const ListEntry& entry) {
    return entry.kind == ListClass::kPicker && ClassNameOf(window) == WC_IPADDRESSW;
}

LRESULT OnPaint(HWND window, const ListEntry& entry, WPARAM wParam, LPARAM lParam) {
    // The address picker is tested before the general picker case, because it needs its own paint.
    // A picker handed a DC in wParam falls through to the replaced procedure, which draws into
    // that DC.
    if (Overlaid() && IsAddressPicker(window, entry)) {
        return PaintAddressOverBackground(window, lParam);
    }
    if (Overlaid() && (entry.kind == ListClass::kTreeView || entry.kind == ListClass::kListBox ||
                       entry.kind == ListClass::kComboList)) {
        return PaintItemsOverBackground(window, lParam);
    }
    if (Overlaid() && (entry.kind == ListClass::kListView || (entry.kind == ListClass::kPicker && !wParam))) {
        return PaintOntoBackground(window, lParam);
    }
    return CallReplaced(window, WM_PAINT, wParam, lParam);
}

// The skin's frame covers all of the window outside the client, the native bars too (their
// overlays lie over them): the platform's frame is drawn only where the skin paints none, or
// where the client is not where the frame takes it to be.
LRESULT OnNonClientPaint(HWND window, WPARAM wParam, LPARAM lParam) {
    const ListRef ref = RefOf(window);
    // When the ring is exact, the skin's frame alone covers the non-client area, and the platform
    // frame is drawn only if the skin painted nothing. When it is not exact, the platform frame is
    // drawn first and the skin's frame over it. The overlays are repainted last because they lie
    // over the native bars.
    const bool ringExact = RingIsExact(window);
    if (!ringExact) DefWindowProcW(window, WM_NCPAINT, wParam, lParam);
    if (!PaintListFrame(ref.skinIndex, ref.number) && ringExact) DefWindowProcW(window, WM_NCPAINT, wParam, lParam);
    RepaintScrollOverlays(window);
    return 0;
}

void OnNonClientMouseMove(HWND window, const ListEntry& entry, WPARAM hit, LPARAM lParam) {
    const LONG_PTR style = StyleOf(window);
    // The hover goes only to an overlay that exists, over a bar the style shows.
    if (hit == HTVSCROLL && (style & WS_VSCROLL) && entry.verticalOverlay) {
        HoverScrollOverlay(window, ScrollBarSide::kVertical, ScrollPartAt(window, ScrollBarSide::kVertical, lParam));
    } else if (hit == HTHSCROLL && (style & WS_HSCROLL) && entry.horizontalOverlay) {
        HoverScrollOverlay(window, ScrollBarSide::kHorizontal,
                           ScrollPartAt(window, ScrollBarSide::kHorizontal, lParam));
    }
}

void OnNonClientButtonDown(HWND window, WPARAM hit) {
    // A press on a native bar repaints its overlay with no part highlighted.
    if (hit == HTVSCROLL) PaintScrollOverlay(window, ScrollBarSide::kVertical, kScrollNone);
    if (hit == HTHSCROLL) PaintScrollOverlay(window, ScrollBarSide::kHorizontal, kScrollNone);
}

// In translucent mode the control would scroll its pixels together with the background under
// them: the whole client is painted again instead.
LRESULT OnScroll(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result =
        Overlaid() ? ScrollUnseen(window, message, wParam, lParam) : CallReplaced(window, message, wParam, lParam);
    // A wheel may move either bar, so both overlays are repainted; a scroll message moves only the
    // bar it names.
    if (message == WM_MOUSEWHEEL) {
        RepaintScrollOverlays(window);
    } else {
        RepaintScrolledBar(window, message);
    }
    return result;
}

// VK_LEFT through VK_DOWN are the four consecutive arrow-key codes.
bool IsArrowKey(WPARAM key) { return key >= VK_LEFT && key <= VK_DOWN; }

// The overlays follow the view after the key has moved it.
LRESULT OnKeyDown(HWND window, ListEntry& entry, WPARAM wParam, LPARAM lParam) {
    if (!IsArrowKey(wParam)) return CallReplaced(window, WM_KEYDOWN, wParam, lParam);
    // The flag stays set until WM_KEYUP clears it.
    entry.keyScrolling = true;
    const LRESULT result = CallReplaced(window, WM_KEYDOWN, wParam, lParam);
    RepaintScrollOverlays(window);
    return result;
}

}  // namespace

LRESULT CALLBACK ListWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ListEntry* entry = ListOf(window);
    if (!entry) return CallReplaced(window, message, wParam, lParam);
    switch (message) {
    case WM_MOUSEMOVE:
        OnMouseMove(window, *entry);
        break;
    case WM_MOUSELEAVE:
        OnMouseLeave(window, *entry);
        break;
    case WM_SHOWWINDOW:
    case WM_WINDOWPOSCHANGED:
    case WM_GETMINMAXINFO: {
        // The native bars are where the control has just laid them out.
        const LRESULT result = CallReplaced(window, message, wParam, lParam);
        // Overlays are placed after the replaced procedure, so they follow the bars as just laid
        // out.
        PlaceScrollOverlays(window);
        return result;
    }
    case WM_MOVE:
        PlaceScrollOverlays(window);
        // In translucent mode the client is invalidated with an erase, since what lies behind it
        // has changed.
        if (Overlaid()) InvalidateRect(window, nullptr, TRUE);
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        OnFocusChange(window, *entry, message == WM_SETFOCUS);
        break;
    case WM_ERASEBKGND:
        return OnEraseBackground(window, *entry, wParam, lParam);
    case WM_PAINT:
        return OnPaint(window, *entry, wParam, lParam);
    case WM_NCPAINT:
        return OnNonClientPaint(window, wParam, lParam);
    case WM_NCMOUSEMOVE:
        OnNonClientMouseMove(window, *entry, wParam, lParam);
        break;
    case WM_NCLBUTTONDOWN:
        OnNonClientButtonDown(window, wParam);
        break;
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_MOUSEWHEEL:
        return OnScroll(window, message, wParam, lParam);
    case WM_KEYDOWN:
        return OnKeyDown(window, *entry, wParam, lParam);
    case WM_KEYUP:
        entry->keyScrolling = false;
        break;
    case WM_CTLCOLOREDIT:
        if (IsAddressPicker(window, *entry)) {
            const auto dc = reinterpret_cast<HDC>(wParam);
            // With no answer for the field, the message falls to the replaced procedure.
            if (const auto answer = AnswerInnerEditColour(window, dc, reinterpret_cast<HWND>(lParam))) return *answer;
        }
        break;
    }
    return CallReplaced(window, message, wParam, lParam);
}

}  // namespace lumbra
