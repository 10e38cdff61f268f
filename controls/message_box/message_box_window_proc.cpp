// One small handler per message of the box's table; the rest goes to the box's previous procedure.
#include "controls/message_box/message_box_window_proc.h"

#include "controls/message_box/message_box_painter.h"
#include "skin/frame_painter.h"
#include "skin/owner_draw_dispatch.h"
#include "skin/property_mirror.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_table.h"
#include "skin/skinned_window_proc.h"

#include <commctrl.h>
#include <windowsx.h>


namespace lumbra {
namespace {

// The blink on refocus: five steps of 30 ms, each 50 more transparent.
constexpr UINT_PTR kBlinkTimer = 0x4C42;
constexpr UINT kBlinkStepMs = 30;
constexpr int kBlinkSteps = 5;

constexpr int kCloseBottom = 20;
constexpr int kCloseTopGap = 3;
constexpr int kCloseRightGap = 5;

void SetAlpha(HWND box, BYTE alpha) { SetLayeredWindowAttributes(box, 0, alpha, LWA_ALPHA); }

// The first paint finds the box painted by its dressing; later ones paint it anew.
LRESULT OnPaint(SkinWindowRecord& record) {
    PAINTSTRUCT paint{};
    BeginPaint(record.window, &paint);
    if (!record.needsRepaint || PaintMessageBox(record)) CopyMessageBoxToScreen(record);
    record.needsRepaint = true;
    EndPaint(record.window, &paint);
    return 0;
}

void OnSize(SkinWindowRecord& record) {
    LayoutMessageBox(record);
    record.tooltip.SetToolRect(1, CloseToolRect(record));
}

BYTE BlinkAlpha(int step) { return static_cast<BYTE>(255 - 50 * step); }

// The box blinks, then shows again as far as it has faded in. The steps come from a timer, so
// the box's thread keeps answering meanwhile.
void OnSetFocus(SkinWindowRecord& record) {
    record.messageBox.blinkStep = 1;
    SetAlpha(record.window, BlinkAlpha(1));
    SetTimer(record.window, kBlinkTimer, kBlinkStepMs, nullptr);
}

void StepBlink(SkinWindowRecord& record) {
    if (++record.messageBox.blinkStep <= kBlinkSteps) {
        SetAlpha(record.window, BlinkAlpha(record.messageBox.blinkStep));
        return;
    }
    KillTimer(record.window, kBlinkTimer);
    SetAlpha(record.window, record.messageBox.fadeIn.Reached());
}

LRESULT OnHitTest(const SkinWindowRecord& record, LPARAM lParam) {
    RECT window{};
    GetWindowRect(record.window, &window);
    const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    if (x > window.left + record.buttonsLeft && x < window.right - kCloseRightGap && y > window.top + kCloseTopGap &&
        y <= window.top + kCloseBottom) {
        return HTCLOSE;
    }
    return y > window.top + kMessageBoxTitleBand ? HTCLIENT : HTCAPTION;
}

void ShowCloseHot(SkinWindowRecord& record, bool hot) {
    if (record.messageBox.closeHot == hot) return;
    record.messageBox.closeHot = hot;
    PaintTitleButton(record, 1, nullptr, false, hot ? kMessageBoxCloseHotAlpha : 0);
}

// The tooltip watches the client area only; the close button lies in the frame.
void RelayToTooltip(SkinWindowRecord& record, LPARAM lParam) {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(record.window, &point);
    record.tooltip.Relay(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
}

void OnNcMouseMove(SkinWindowRecord& record, WPARAM hit, LPARAM lParam) {
    RelayToTooltip(record, lParam);
    if (hit == HTCLOSE) {
        // Told when the mouse leaves the box from the button, which no frame move reports. Asked
        // again at every move over it: a leave reported for an earlier stay ends the tracking.
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE | TME_NONCLIENT, record.window, 0};
        TrackMouseEvent(&track);
    }
    ShowCloseHot(record, hit == HTCLOSE);
}


// The fade-in ends before anything of the box goes, so it never touches a box being destroyed.
LRESULT OnNcDestroy(SkinWindowRecord& record, WPARAM wParam, LPARAM lParam) {
    const HWND box = record.window;
    record.messageBox.fadeIn.Stop();
    const LRESULT result = CallReplacedBeforeTearDown(box, wParam, lParam);
    TearDownSkin(box);
    ForgetEngineProperties(box);
    return result;
}

}  // namespace

LRESULT CALLBACK MessageBoxWindowProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    SkinWindowRecord* record = TheSkinTable().RecordOf(box);
    if (!record) return CallReplaced(box, message, wParam, lParam);
    record->tooltip.Relay(message, wParam, lParam);
    switch (message) {
    case WM_SIZE:
        OnSize(*record);
        break;
    case WM_SETFOCUS:
        OnSetFocus(*record);
        break;
    case WM_TIMER:
        if (wParam != kBlinkTimer) break;
        StepBlink(*record);
        return 0;
    case WM_PAINT:
        return OnPaint(*record);
    case WM_ERASEBKGND:
        return 1;  // the paint covers the whole box
    case WM_DRAWITEM:
        if (lParam) DispatchOwnerDraw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_NCHITTEST:
        return OnHitTest(*record, lParam);
    case WM_NCMOUSEMOVE:
        OnNcMouseMove(*record, wParam, lParam);
        break;
    case WM_NCMOUSELEAVE:
        ShowCloseHot(*record, false);
        break;
    case WM_NCLBUTTONDOWN:
        // On the caption band the platform moves the box; the close button acts on release.
        if (wParam == HTCLOSE) return 0;
        break;
    case WM_NCLBUTTONUP:
        if (wParam == HTCLOSE) {
            SendMessageW(box, WM_CLOSE, 0, 0);
            return 0;
        }
        break;
    case WM_NCPAINT:
        return 0;  // the frame is painted with the box
    case WM_NCACTIVATE:
        return 1;
    case WM_CHANGEUISTATE:
        if (LOWORD(wParam) == UIS_INITIALIZE) return 0;
        break;
    case WM_NCDESTROY:
        return OnNcDestroy(*record, wParam, lParam);
    }
    return CallReplaced(box, message, wParam, lParam);
}

}  // namespace lumbra
