#include "controls/common/hover_tracking.h"
#include "controls/range/range_entries.h"
#include "controls/range/range_painters.h"
#include "controls/range/range_window_procs.h"
#include "controls/common/self_painting.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

namespace lumbra {
namespace {

int Owner(HWND window) { return NumberProperty(window, kPropOwnerIndex); }
int Position(HWND window) { return NumberProperty(window, kPropSkinIndex); }

// Repainted when the mouse comes onto the control and when it crosses into the other half. The
// point is kept while no button is held, so that any later paint of the control lights the half
// under the mouse, not the one clicked last.
void OnMouseMove(HWND window, UpDownEntry& entry, LPARAM point) {
    SkinWindowRecord* record = NoteMouseOver(window);
    if (!record) return;
    if (!entry.pressed) entry.lastPoint = point;
    const int part = UpDownPartAt(Owner(window), Position(window), point);
    if (HotLookShows(*record, HoverKind::kUpDown) && entry.hotPart == part) return;
    PaintUpDown(Owner(window), Position(window), true, entry.pressed, point);
    entry.hot = true;
    NoteHotLookShown(*record, HoverKind::kUpDown);
    entry.hotPart = part;
}

void OnMouseLeave(HWND window, UpDownEntry& entry) {
    NoteMouseLeft(window);
    entry.hot = false;
    PaintUpDown(Owner(window), Position(window), false);
}

void OnButton(UpDownEntry& entry, bool down, LPARAM point) {
    entry.pressed = down;
    entry.lastPoint = point;
}

}  // namespace

LRESULT CALLBACK UpDownWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    UpDownEntry* entry = UpDownOf(window);
    if (!entry) return CallReplaced(window, message, wParam, lParam);
    switch (message) {
    case WM_MOUSEMOVE:
        OnMouseMove(window, *entry, lParam);
        break;
    case WM_MOUSELEAVE:
        OnMouseLeave(window, *entry);
        break;
    case WM_MOVE:
        PaintUpDown(Owner(window), Position(window));
        break;
    case WM_PAINT:
        return PaintInstead(window, [window] { PaintUpDown(Owner(window), Position(window)); });
    case WM_ERASEBKGND:
        return EraseNothing(wParam);
    case WM_NCPAINT:
        return 1;
    case WM_LBUTTONDOWN:
        OnButton(*entry, true, lParam);
        break;
    case WM_LBUTTONUP:
        OnButton(*entry, false, lParam);
        break;
    }
    return CallReplaced(window, message, wParam, lParam);
}

}  // namespace lumbra
