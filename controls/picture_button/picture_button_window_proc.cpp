/*
 * Routes the window messages of a picture-button strip to the code that handles each one. Mouse
 * moves, hover and the hover timer go to the hover code. A press and a release become a click,
 * WM_SIZE and WM_MOVE refresh the back buffer, and WM_PAINT copies that buffer to the screen.
 * Every handler works on the PictureButtonRecord kept for the window, and a window with no record
 * goes straight to the replaced procedure. On WM_NCDESTROY the replaced procedure runs first, and
 * only then are the record, the old-procedure property and the engine properties removed.
 */
#include "controls/picture_button/picture_button_window_proc.h"

#include "controls/picture_button/picture_button_hover.h"
#include "controls/picture_button/picture_button_layout.h"
#include "controls/picture_button/picture_strip_painter.h"
#include "draw/gdi_handles.h"
#include "skin/replaced_procedure.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <windowsx.h>

#include <cstdint>

namespace lumbra {
namespace {

// Uses the signed GET_X_LPARAM and GET_Y_LPARAM, so a point left of or above the client area stays
// negative instead of wrapping to a large value.
POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

void OnPaint(PictureButtonRecord& record) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(record.window, &paint);
    // After WM_SIZE the back buffer no longer matches the client area, so it is rebuilt here
    // before the copy; otherwise the kept buffer is shown as it is.
    if (record.needsFullPaint) PaintWholeStrip(record);
    // Only the invalid part of the window is copied from the buffer.
    PresentStrip(record, dc, paint.rcPaint);
    EndPaint(record.window, &paint);
}

// The background behind the strip moved with it.
void OnMove(PictureButtonRecord& record) {
    // False means there is no buffer (an empty client area), so there is nothing to show.
    if (!PaintWholeStrip(record)) return;
    WindowDC screen(record.window);
    // Copies the whole client area straight to a window DC rather than invalidating it, so the
    // strip shows its new background without waiting for WM_PAINT.
    if (screen.Get()) PresentStrip(record, screen.Get(), RECT{0, 0, record.clientWidth, record.clientHeight});
}

void OnLeftButtonDown(PictureButtonRecord& record, POINT point) {
    // A press restarts the hover fade-in from its first step.
    record.fadeIn.step = 0;
    // ItemAt gives 0 when the point lies on no item; pressed still becomes true so that the
    // release is matched and cleared.
    record.pressedItem = ItemAt(record, point);
    record.pressed = true;
    // The pressed item is redrawn at once without a hover highlight.
    if (record.pressedItem != 0) RepaintItemNow(record, record.pressedItem, ItemLook{std::nullopt, true});
}

void Select(PictureButtonRecord& record, int item) {
    // The old item is deselected and repainted before the new one is marked. A previous number of
    // 0 names no item, so the repaint is skipped.
    const int previous = record.selectedItem;
    if (PictureItem* old = record.Item(previous)) {
        old->selected = false;
        RepaintItemNow(record, previous, {});
    }
    // The result of Item is used without a check, so item must name a real item. The new selection
    // is not repainted here; the caller's later ShowItemHot redraws it.
    record.Item(item)->selected = true;
    record.selectedItem = item;
}

// A click is a press and a release on the same item. The handler runs last: it may destroy the
// window and with it the record.
void OnLeftButtonUp(PictureButtonRecord& record, POINT point) {
    // A release with no matching press in this window is ignored.
    if (!record.pressed) return;
    record.pressed = false;
    const int item = ItemAt(record, point);
    const int pressedItem = record.pressedItem;
    // The pressed state is cleared before any early return, so the next press always starts fresh.
    record.pressedItem = 0;
    // A release that lands on no item, or on a different one, is not a click: pressing item 2 and
    // releasing on item 3 calls no handler.
    if (item == 0 || item != pressedItem) return;
    SkinHandler handler = nullptr;
    // The secondary area comes before selection: its handler runs even in selection mode, and the
    // selected item does not change.
    if (OnSecondaryArea(record, item, point)) {
        handler = record.subHandler;
    } else if (!record.selectionMode) {
        handler = record.clickHandler;
    } else if (item != record.selectedItem) {
        Select(record, item);
        handler = record.clickHandler;
    }
    // The item under the mouse loses its pressed look and is shown hot again.
    ShowItemHot(record, item);
    // The handler gets the 1-based item number as a single 32-bit value that lives on this stack
    // frame.
    const std::int32_t argument = item;
    if (handler) handler({&argument, 1});
}

void OnFinalDestroy(HWND window) {
    PictureButtonRecord* record = PictureButtonRecordOf(window);
    // The hover timer is stopped while the record still exists.
    StopHoverTimer(*record);
    // Someone who subclassed the window after the strip keeps their place.
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)) == PictureButtonWindowProc) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(record->oldWindowProc));
    }
    // The record is freed here; nothing may use it after this line.
    RemovePictureButtonRecord(window);
}

}  // namespace

LRESULT CALLBACK PictureButtonWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PictureButtonRecord* record = PictureButtonRecordOf(window);
    // Messages for windows with no record, whether never attached or already torn down, reach only
    // the replaced procedure.
    if (!record) return CallReplaced(window, message, wParam, lParam);
    // The tooltip sees every message before it is handled, including messages that fall through.
    record->tooltip.Relay(message, wParam, lParam);
    switch (message) {
    case WM_MOUSEMOVE:
        OnStripMouseMove(*record, PointOf(lParam));
        break;
    case WM_MOUSEHOVER:
        OnStripMouseHover(*record);
        break;
    case WM_TIMER:
        // Timers other than the hover timer break out and reach the replaced procedure unchanged.
        if (wParam == HoverTimerId(window)) OnStripHoverTick(*record);
        break;
    case WM_MOUSELEAVE:
        OnStripMouseLeave(*record);
        break;
    case WM_LBUTTONDOWN:
        OnLeftButtonDown(*record, PointOf(lParam));
        break;
    case WM_LBUTTONUP:
        OnLeftButtonUp(*record, PointOf(lParam));
        break;
    case WM_SIZE:
        // WM_SIZE only marks the buffer stale; the next WM_PAINT rebuilds it at the new size.
        record->needsFullPaint = true;
        break;
    case WM_MOVE:
        OnMove(*record);
        break;
    case WM_ERASEBKGND:
        // Returning 1 reports the background as erased, so nothing is painted under the strip;
        // WM_PAINT covers the area from the buffer.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return 1;
    case WM_PAINT:
        OnPaint(*record);
        // WM_PAINT returns without calling the replaced procedure, so the control never paints
        // itself.
        return 0;
    case WM_NCDESTROY: {
        // The replaced procedure handles WM_NCDESTROY while the record and properties still exist.
        // Its result is kept and returned after the teardown.
        const LRESULT result = CallReplacedBeforeTearDown(window, wParam, lParam);
        OnFinalDestroy(window);
        RemoveEngineProperty(window, kPropOldWindowProc);
        ForgetEngineProperties(window);
        return result;
    }
    }
    return CallReplaced(window, message, wParam, lParam);
}

}  // namespace lumbra
