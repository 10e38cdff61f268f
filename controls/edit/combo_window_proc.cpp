#include "controls/edit/combo_window_proc.h"

#include "controls/common/hover_tracking.h"
#include "controls/edit/edit_entry.h"
#include "controls/edit/edit_painters.h"
#include "controls/common/inner_edit_colour.h"
#include "skin/apply_window_skin.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

namespace lumbra {
namespace {

bool HasEdit(HWND window) { return FindWindowExW(window, nullptr, L"Edit", nullptr) != nullptr; }

void OnMouseMove(HWND window) { ShowComboHot(window, window); }

// The box is painted whole, client and frame alike, once a paint: when BeginPaint sends the
// frame's paint, that one has painted it. EndPaint validates.
LRESULT OnPaint(HWND window, ComboEntry& entry) {
    PAINTSTRUCT paint;
    entry.unpainted = true;
    BeginPaint(window, &paint);
    if (entry.unpainted) PaintComboBox(window, false);
    entry.unpainted = false;
    EndPaint(window, &paint);
    return 0;
}

LRESULT OnNonClientPaint(HWND window, ComboEntry& entry, WPARAM wParam, LPARAM lParam) {
    // The replaced procedure does not see it; the skin paints over whatever the platform does.
    const LRESULT result = DefWindowProcW(window, WM_NCPAINT, wParam, lParam);
    PaintComboBox(window, false);
    entry.unpainted = false;
    return result;
}

// The edit child paints its text over a pattern brush of the background behind it.
LRESULT OnEditColour(HWND window, WPARAM wParam, LPARAM lParam) {
    const auto answer = AnswerInnerEditColour(window, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    return answer ? *answer : CallReplaced(window, WM_CTLCOLOREDIT, wParam, lParam);
}

void OnCommand(WPARAM wParam, LPARAM lParam) {
    const SkinSettings& settings = Skin();
    const auto control = reinterpret_cast<HWND>(lParam);
    if (!settings.controlOverlayEnabled || !settings.skinChildControls || !control) return;
    switch (HIWORD(wParam)) {
    case EN_VSCROLL:
    case EN_HSCROLL:
    case EN_CHANGE:
    case EN_UPDATE:
        if (ClassNameOf(control) == L"Edit") InvalidateRect(control, nullptr, TRUE);
        break;
    }
}

}  // namespace

void ShowComboHot(HWND comboBox, HWND under) {
    const ComboEntry* entry = ComboOf(comboBox);
    SkinWindowRecord* record = NoteMouseOver(comboBox, under);
    if (!entry || !record || HotLookShows(*record, HoverKind::kComboBox)) return;
    PaintComboBox(comboBox, true, entry->focused);
    NoteHotLookShown(*record, HoverKind::kComboBox);
}

void EndComboHot(HWND comboBox) {
    PaintComboBox(comboBox, false);
    NoteMouseLeft(comboBox);
}

LRESULT CALLBACK ComboWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ComboEntry* entry = ComboOf(window);
    if (!entry) return CallReplaced(window, message, wParam, lParam);
    switch (message) {
    case WM_MOUSEMOVE:
        OnMouseMove(window);
        break;
    case WM_MOUSELEAVE:
        EndComboHot(window);
        break;
    case WM_MOVE:
        PaintComboBox(window, false);
        break;
    case WM_ERASEBKGND:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return 1;
    case WM_PAINT:
        return OnPaint(window, *entry);
    case WM_NCPAINT:
        return OnNonClientPaint(window, *entry, wParam, lParam);
    case WM_SETFOCUS:
        entry->focused = true;
        PaintComboBox(window, false, true);
        break;
    case WM_KILLFOCUS:
        // The accent frame stays until the next paint.
        entry->focused = false;
        break;
    case WM_SETTEXT:
        if (HasEdit(window)) InvalidateRect(window, nullptr, TRUE);
        break;
    case WM_CTLCOLOREDIT:
        return OnEditColour(window, wParam, lParam);
    case WM_CTLCOLORLISTBOX:
        // The window behind decides how the list of a simple combo box lays its ground, as it
        // does for a list box of its own; the replaced procedure would answer white.
        if (Skin().controlOverlayEnabled) return SendMessageW(GetParent(window), message, wParam, lParam);
        break;
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        break;
    }
    return CallReplaced(window, message, wParam, lParam);
}

}  // namespace lumbra
