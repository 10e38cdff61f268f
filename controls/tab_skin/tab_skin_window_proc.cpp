/*
 * Sits in front of a tab control's own window procedure: each message is matched to the control's
 * skin record, handled or noted there, and then passed on to the procedure the skin replaced.
 * Painting goes through the record's back buffer. WM_SIZE asks for a full repaint, and WM_PAINT
 * either redraws everything or presents what was drawn before. Mouse moves arm hover and leave
 * notices, whose arrival sets or clears the tracking flag and calls the record's handlers. On
 * WM_NCDESTROY the skin is detached before the old procedure sees the message, and the engine
 * properties are dropped after it.
 */
#include "controls/tab_skin/tab_skin_window_proc.h"

#include "controls/tab_skin/tab_skin_paint.h"
#include "controls/tab_skin/tab_skin_table.h"
#include "skin/skinned_window_proc.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"
#include "skin/window_size.h"

namespace lumbra {
namespace {

// Hover time for TrackMouseEvent, in milliseconds, so WM_MOUSEHOVER follows almost as soon as the
// pointer rests on the control.
constexpr DWORD kHoverTime = 1;

// A null previous procedure falls back to the default procedure, so the message still gets default
// handling.
LRESULT CallPrevious(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return previous ? CallWindowProcW(previous, window, message, wParam, lParam)
                    : DefWindowProcW(window, message, wParam, lParam);
}

// What lies behind the control changed with its place.
LRESULT OnMove(TabSkinRecord& record, WPARAM wParam, LPARAM lParam) {
    // The old procedure runs first and may detach or destroy the skin, so the record is looked up
    // again instead of trusting the reference before repainting.
    const LRESULT result = CallPrevious(record.oldWindowProc, record.window, WM_MOVE, wParam, lParam);
    if (TabSkinRecord* still = TabSkinOf(record.window)) FullPaintTabSkin(*still, nullptr);
    return result;
}

LRESULT OnPaint(TabSkinRecord& record) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(record.window, &paint);
    // A full paint happens when a resize asked for one or no back buffer exists yet. Otherwise the
    // earlier drawing is copied out. The flag is cleared only after a full paint.
    if (record.needsFullPaint || !record.back) {
        FullPaintTabSkin(record, dc);
        record.needsFullPaint = false;
    } else {
        PresentTabSkin(record, dc);
    }
    EndPaint(record.window, &paint);
    return 0;
}

LRESULT OnEraseBackground(WPARAM wParam) {
    // Answering nonzero tells the system the background is erased, so the old procedure's erase
    // never paints over the skin.
    SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
    return 1;
}

void OnMouseMove(const TabSkinRecord& record) {
    // The flag is set only between hover and leave, so after a hover later moves request nothing.
    // Until then, each move renews the request.
    if (record.tracking) return;
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, record.window, kHoverTime};
    TrackMouseEvent(&track);
}

void OnHoverOrLeave(TabSkinRecord& record, bool hover) {
    // Hover sets the flag so moves stop re-arming tracking. Leave clears it so the next move arms
    // both notices again.
    record.tracking = hover;
    CallHandler(hover ? record.hoverHandler : record.leaveHandler, {});
}

}  // namespace

// A handler may destroy the control: the previous procedure is taken before it runs.
LRESULT CALLBACK TabSkinWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // With no record, the message is passed on to the old procedure read from the window property.
    TabSkinRecord* record = TabSkinOf(window);
    if (!record) {
        const auto previous = reinterpret_cast<WNDPROC>(EngineProperty(window, kPropTabSkinOldProc));
        return CallPrevious(previous, window, message, wParam, lParam);
    }
    const WNDPROC previous = record->oldWindowProc;
    switch (message) {
    case WM_MOVE:
        return OnMove(*record, wParam, lParam);
    // The whole client area is invalidated without erasing, and the flag sends the next WM_PAINT
    // down the full-paint path. The message then still reaches the old procedure.
    case WM_SIZE:
        record->needsFullPaint = true;
        InvalidateRect(window, nullptr, FALSE);
        break;
    // Button state is only noted here; the click still goes on to the old procedure.
    case WM_LBUTTONDOWN:
        record->buttonDown = true;
        break;
    case WM_LBUTTONUP:
        record->buttonDown = false;
        break;
    case WM_PAINT:
        return OnPaint(*record);
    case WM_NCPAINT:
        // Frame painting is swallowed for a window without a non-client area; otherwise it is
        // passed on.
        if (!HasNonClientArea(window)) return 0;
        break;
    case WM_ERASEBKGND:
        return OnEraseBackground(wParam);
    case WM_MOUSEMOVE:
        OnMouseMove(*record);
        break;
    case WM_MOUSEHOVER:
        OnHoverOrLeave(*record, true);
        break;
    case WM_MOUSELEAVE:
        OnHoverOrLeave(*record, false);
        break;
    // The record is gone after detaching, so the old procedure comes from the value saved before
    // the switch. Properties are forgotten only after it has handled the message.
    case WM_NCDESTROY: {
        DetachTabSkin(window);
        const LRESULT result = CallPrevious(previous, window, message, wParam, lParam);
        ForgetEngineProperties(window);
        return result;
    }
    }
    // Every message not returned above, including those that only set flags, reaches the old
    // procedure.
    return CallPrevious(previous, window, message, wParam, lParam);
}

// A window with no record is left as it is, so a second call does nothing.
void DetachTabSkin(HWND window) {
    TabSkinRecord* record = TabSkinOf(window);
    if (!record) return;
    // The old procedure is restored before anything is removed, so later messages stop coming
    // here.
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(record->oldWindowProc));
    // Animations are stopped while the record that holds them still exists.
    for (const auto& animation : record->animations) animation->Stop();
    RemoveEngineProperty(window, kPropTabSkinOldProc);
    RemoveEngineProperty(window, kPropTabPageDC);
    RemoveEngineProperty(window, kPropTabHostsPage);
    RemoveTabSkin(window);
}

}  // namespace lumbra
