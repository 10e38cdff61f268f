/*
 * Runs the procedure of each registered edit box, a combo box's edit in translucent mode included.
 * Focus, move, scroll, key and mouse messages update the entry's state, place or repaint the
 * simulated scroll bars and the skinned frame, and hand hover to the owning combo box when there
 * is one. Erasing, non-client painting and scrolling go through handlers here that pass them on
 * themselves or answer them. Every other message then goes to the replaced procedure.
 */
#include "controls/edit/edit_window_proc.h"

#include "controls/common/hover_tracking.h"
#include "controls/edit/combo_window_proc.h"
#include "controls/edit/edit_entry.h"
#include "controls/edit/edit_painters.h"
#include "controls/common/overlaid_background.h"
#include "skin/apply_window_skin.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

namespace lumbra {
namespace {

bool OverlayMode() { return Skin().controlOverlayEnabled; }

LONG_PTR StyleOf(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

bool HasBars(HWND window) { return (StyleOf(window) & (WS_VSCROLL | WS_HSCROLL)) != 0; }

// Without bars an edit scrolls its text inside the client area: the translucent background
// must be painted again under it.
void RepaintWhenBarless(HWND window) {
    if (OverlayMode() && !HasBars(window)) InvalidateRect(window, nullptr, TRUE);
}

bool ShowsBar(HWND window, ScrollBarSide side) {
    return (StyleOf(window) & (side == ScrollBarSide::kVertical ? WS_VSCROLL : WS_HSCROLL)) != 0;
}

SkinWindowRecord* OwnerRecord(HWND window) { return TheSkinTable().OwnerRecordOf(window, kPropOwnerIndex); }

void DropBackground(HWND window) {
    // Nothing is dropped when no owner record is found.
    if (SkinWindowRecord* record = OwnerRecord(window)) record->controlBackgrounds.Drop(window);
}

void OnKillFocus(HWND window, EditEntry& entry) {
    entry.focused = false;
    // In a combo box the frame is repainted at once; elsewhere the whole edit is invalidated and
    // repainted on its next paint.
    if (ClassNameOf(GetParent(window)) == L"ComboBox") {
        PaintEditFrame(window, false);
    } else {
        InvalidateRect(window, nullptr, TRUE);
    }
}

LRESULT OnEraseBackground(HWND window, WPARAM wParam, LPARAM lParam) {
    if (!OverlayMode()) return CallReplaced(window, WM_ERASEBKGND, wParam, lParam);
    const auto dc = reinterpret_cast<HDC>(wParam);
    SetBkMode(dc, TRANSPARENT);
    // Returning 1 keeps the replaced procedure from erasing over the overlaid background just
    // painted.
    PaintOverlaidBackground(window, dc, true);
    return 1;
}

// The skin's frame covers the whole ring and its overlays the native bars, so the platform's own
// painting of them (themed bars cost several times the rest of a repaint) is left out. Where the
// skin cannot cover all of it, the platform paints first and the skin goes over it.
LRESULT OnNonClientPaint(HWND window, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The tests run in order: PaintEditFrame is tried only when the ring is exact and the overlays
    // cover the bars. If any test or that paint fails, the platform paints first and the frame is
    // painted again over it.
    if (!RingIsExact(window) || !OverlaysCoverBars(window) || !PaintEditFrame(window, false)) {
        result = DefWindowProcW(window, WM_NCPAINT, wParam, lParam);
        PaintEditFrame(window, false);
    }
    // The scroll overlays are repainted on both paths, after the frame.
    RepaintScrollOverlays(window);
    return result;
}

void OnNonClientMouseMove(HWND window, LPARAM lParam) {
    for (const ScrollBarSide side : {ScrollBarSide::kVertical, ScrollBarSide::kHorizontal}) {
        // lParam holds the pointer's position; each shown bar gets the part under it, which may be
        // none.
        if (ShowsBar(window, side)) HoverScrollOverlay(window, side, ScrollPartAt(window, side, lParam));
    }
}

LRESULT OnScroll(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Invalidated before the replaced procedure scrolls, so the background under the moved text is
    // painted again.
    if (OverlayMode()) InvalidateRect(window, nullptr, TRUE);
    const LRESULT result = CallReplaced(window, message, wParam, lParam);
    const ScrollBarSide side = message == WM_VSCROLL ? ScrollBarSide::kVertical : ScrollBarSide::kHorizontal;
    // Repainted after the scroll with no part highlighted, to show the new position.
    if (ShowsBar(window, side)) PaintScrollOverlay(window, side, kScrollNone);
    return result;
}

// The skinned combo box whose edit this is, if any: the hot look is the box's.
HWND ComboBoxHolding(HWND edit) {
    HWND parent = GetParent(edit);
    return ComboOf(parent) ? parent : nullptr;
}

void OnMouseMove(HWND window, const EditEntry& entry) {
    if (HWND comboBox = ComboBoxHolding(window)) {
        ShowComboHot(comboBox, window);
    } else if (SkinWindowRecord* record = NoteMouseOver(window)) {
        const HWND parent = GetParent(window);
        // The hot frame is painted once per entering, and again when the pointer reaches an edit
        // under another parent.
        if (!HotLookShows(*record, HoverKind::kEdit) || record->controlHoverParent != parent) {
            PaintEditFrame(window, true);
            NoteHotLookShown(*record, HoverKind::kEdit);
            record->controlHoverParent = parent;
        }
    }
    // While a selection is dragged the text may scroll, so the background and bars are refreshed.
    if (entry.pressed) {
        RepaintWhenBarless(window);
        RepaintScrollOverlays(window);
    }
}

void OnMouseLeave(HWND window) {
    if (HWND comboBox = ComboBoxHolding(window)) {
        EndComboHot(comboBox);
        return;
    }
    NoteMouseLeft(window);
    PaintEditFrame(window, false);
}

}  // namespace

void RepaintEditScrollBars(HWND edit) {
    // Windows without an edit entry are left alone.
    if (EditOf(edit)) RepaintScrollOverlays(edit);
}

LRESULT CALLBACK EditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    EditEntry* entry = EditOf(window);
    if (!entry) return CallReplaced(window, message, wParam, lParam);
    switch (message) {
    case WM_DESTROY:
        // WM_DESTROY still goes on to the replaced procedure after the background is dropped.
        DropBackground(window);
        break;
    case WM_MOVE:
        if (OverlayMode()) InvalidateRect(window, nullptr, TRUE);
        PlaceScrollOverlays(window);
        break;
    case WM_SHOWWINDOW:
    case WM_WINDOWPOSCHANGED:
    // These can change the edit's size or visibility, so the overlays are placed again each time.
    case WM_GETMINMAXINFO:
        PlaceScrollOverlays(window);
        break;
    case WM_SETFOCUS:
        entry->focused = true;
        break;
    case WM_KILLFOCUS:
        OnKillFocus(window, *entry);
        break;
    case WM_SETTEXT:
    case WM_NCLBUTTONDOWN:
    case WM_MOUSEWHEEL:
        // Text changes, frame clicks and wheel turns can move the scroll position shown by the
        // overlays.
        RepaintScrollOverlays(window);
        break;
    case WM_KEYDOWN:
        RepaintWhenBarless(window);
        RepaintScrollOverlays(window);
        break;
    case WM_PAINT:
        // The frame is painted in its plain look before the replaced procedure paints the client
        // area.
        PaintEditFrame(window, false);
        break;
    case WM_ERASEBKGND:
        return OnEraseBackground(window, wParam, lParam);
    case WM_NCPAINT:
        return OnNonClientPaint(window, wParam, lParam);
    case WM_NCMOUSEMOVE:
        OnNonClientMouseMove(window, lParam);
        break;
    case WM_VSCROLL:
    case WM_HSCROLL:
        return OnScroll(window, message, wParam, lParam);
    case WM_LBUTTONDOWN:
        // Cleared again on WM_LBUTTONUP; while set, mouse moves refresh the background and bars.
        entry->pressed = true;
        RepaintWhenBarless(window);
        break;
    case WM_LBUTTONUP:
        entry->pressed = false;
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(window, *entry);
        break;
    case WM_MOUSELEAVE:
        OnMouseLeave(window);
        break;
    }
    return CallReplaced(window, message, wParam, lParam);
}

}  // namespace lumbra
