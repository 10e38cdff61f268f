/*
 * Runs the procedure of each registered toolbar. Each message first looks up the toolbar's entry.
 * Without one, and after the few messages handled here, the message goes to the replaced procedure
 * read from the window property, or to DefWindowProcW when none is stored. Painting is taken over
 * while child controls are skinned, and erasing is answered without drawing in translucent mode.
 */
#include "controls/container/toolbar_window_proc.h"

#include "controls/container/toolbar_entry.h"
#include "controls/container/toolbar_painter.h"
#include "skin/skin_settings.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"
#include "skin/window_size.h"

namespace lumbra {
namespace {

// Reads the replaced procedure from the property rather than the entry, so it also serves windows
// that have no entry; on WM_NCDESTROY the properties are dropped only after the message has been
// passed on.
LRESULT CallReplaced(HWND toolbar, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto replaced = reinterpret_cast<WNDPROC>(EngineProperty(toolbar, kPropToolbarOldProc));
    const LRESULT result = replaced ? CallWindowProcW(replaced, toolbar, message, wParam, lParam)
                                    : DefWindowProcW(toolbar, message, wParam, lParam);
    if (message == WM_NCDESTROY) ForgetEngineProperties(toolbar);
    return result;
}

LRESULT OnPaint(HWND toolbar, WPARAM wParam, LPARAM lParam) {
    if (!Skin().skinChildControls) return CallReplaced(toolbar, WM_PAINT, wParam, lParam);
    PAINTSTRUCT paint;
    // BeginPaint validates the update region; PaintToolbar then composes the toolbar's picture
    // itself.
    BeginPaint(toolbar, &paint);
    PaintToolbar(toolbar);
    EndPaint(toolbar, &paint);
    return 0;
}

}  // namespace

LRESULT CALLBACK ToolbarWindowProc(HWND toolbar, UINT message, WPARAM wParam, LPARAM lParam) {
    ToolbarEntry* entry = ToolbarOf(toolbar);
    if (!entry) return CallReplaced(toolbar, message, wParam, lParam);
    switch (message) {
    case WM_MOVE:
        // What shows through the toolbar changes with its place.
        if (Skin().controlOverlayEnabled) InvalidateRect(toolbar, nullptr, FALSE);
        break;
    case WM_PAINT:
        return OnPaint(toolbar, wParam, lParam);
    case WM_NCPAINT:
        // With no non-client area there is nothing to frame, so the message is answered here and
        // not passed on.
        if (!HasNonClientArea(toolbar)) return 0;
        break;
    case WM_ERASEBKGND:
        if (!Skin().controlOverlayEnabled) break;
        // Returning 1 reports the background as erased, so nothing is painted under the composed
        // picture.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return 1;
    case WM_NCDESTROY:
        // The entry outlives the toolbar in its owner's record; its icons need not.
        entry->icons.Clear();
        break;
    }
    return CallReplaced(toolbar, message, wParam, lParam);
}

}  // namespace lumbra
