// The procedure of every skinned top-level window: one small handler per message of its table.
// Unless a handler answers itself, the message then goes on to the window's previous procedure.
#include "skin/skinned_window_proc.h"

#include "skin/apply_window_skin.h"
#include "skin/control_colour_answers.h"
#include "skin/control_refresh.h"
#include "skin/frame_dc.h"
#include "skin/frame_painter.h"
#include "skin/owner_draw_dispatch.h"
#include "skin/property_mirror.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/title_button_fade.h"
#include "skin/window_properties.h"
#include "skin/window_size.h"
#include "skin/work_area.h"

#include <commctrl.h>
#include <windowsx.h>

#include <string>

namespace lumbra {
namespace {

constexpr int kHotAlpha = 240;

// A skinned window as its handlers see it.
struct Skinned {
    HWND window;
    int index;
    SkinWindowRecord& record;
};

POINT PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

void OnSize(const Skinned& s) {
    s.record.hotButton = 0;
    // A window's first size message comes right after its first frame paint.
    s.record.needsRepaint = !s.record.firstSizePending;
    s.record.firstSizePending = false;
    LayoutDockedPanels(s.index);
}

void OnSetText(const Skinned& s, LPARAM lParam) {
    // Before the first frame paint the caption is painted with the frame.
    if (!s.record.showCaption || !s.record.titleBarEnabled || !s.record.back) return;
    const auto* text = reinterpret_cast<const wchar_t*>(lParam);
    PaintCaption(s.index, nullptr, std::wstring(text ? text : L""));
}

// A back buffer of another size than the client area would show a stale frame.
bool BackBufferFits(const SkinWindowRecord& record) {
    const RECT client = ClientRectOf(record.window);
    return record.back && record.back.Width() == client.right && record.back.Height() == client.bottom;
}

void CopyBackBuffer(const Skinned& s, HDC paintDC) {
    const BufferSurface& back = s.record.back;
    const FrameDC frame(s.window, paintDC);
    BitBlt(frame.Get(), 0, 0, back.Width(), back.Height(), back.Dc(), 0, 0, SRCCOPY);
}

LRESULT OnPaint(const Skinned& s) {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(s.window, &paint);
    if (dc && !s.record.minimized) {
        if (s.record.needsRepaint || !BackBufferFits(s.record)) {
            PaintFrame(s.index, dc, true);
            s.record.needsRepaint = false;
        } else {
            CopyBackBuffer(s, dc);
        }
    }
    EndPaint(s.window, &paint);
    return 0;
}

LRESULT OnEraseBackground(WPARAM wParam) {
    SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
    return 1;  // the frame covers everything
}

// The frame is built before the window appears, so its first paint and its controls' snapshots
// find it ready.
void OnShowWindow(const Skinned& s, WPARAM wParam) {
    if (!wParam) return;
    if (s.record.minimized) {
        s.record.minimized = false;
    } else {
        PaintFrame(s.index, nullptr, false);
    }
}

void OnGetMinMaxInfo(const Skinned& s, LPARAM lParam) {
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    POINT largest{s.record.maxTrackWidth, s.record.maxTrackHeight};
    if (s.record.maximized) {
        const RECT area = MaximizedWindowRect();
        largest = {area.right - area.left, area.bottom - area.top};
    }
    info->ptMinTrackSize = {s.record.minTrackWidth, s.record.minTrackHeight};
    info->ptMaxTrackSize = largest;
}

// The system maximises a frameless window over the whole screen, taskbar included.
void FitMaximizedToWorkArea(const Skinned& s) {
    const RECT client = ClientRectOf(s.window);
    if (!s.record.hasMaximizeButton || client.right != GetSystemMetrics(SM_CXSCREEN) ||
        client.bottom != GetSystemMetrics(SM_CYSCREEN)) {
        return;
    }
    s.record.maximized = true;
    const RECT area = MaximizedWindowRect();
    RECT now{};
    GetWindowRect(s.window, &now);
    if (EqualRect(&now, &area)) return;  // a work area as large as the screen: nothing to fit
    SetWindowPos(s.window, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_NOZORDER | SWP_NOOWNERZORDER);
}

void OnWindowPosChanged(const Skinned& s) {
    FitMaximizedToWorkArea(s);
    LayoutTitleButtons(s.index);
    if (s.record.statusHeight > 0) LayoutStatusStrip(s.index);
}

LRESULT OnNcDestroy(HWND window, WPARAM wParam, LPARAM lParam) {
    // Everything below the skin sees its last message while the skin is still whole.
    const LRESULT result = CallReplacedBeforeTearDown(window, wParam, lParam);
    TearDownSkin(window);
    ForgetEngineProperties(window);
    return result;
}

void OnSysCommand(const Skinned& s, WPARAM wParam) {
    switch (wParam & 0xFFF0) {
    case SC_MAXIMIZE:
        s.record.maximized = true;
        s.record.needsRepaint = true;
        break;
    case SC_RESTORE:
        s.record.needsRepaint = true;
        s.record.minimized = false;
        break;
    case SC_MINIMIZE:
        s.record.needsRepaint = true;
        s.record.minimized = true;
        break;
    }
}

void RequestHoverAndLeave(HWND window) {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_HOVER | TME_LEAVE;
    track.hwndTrack = window;
    track.dwHoverTime = 1;
    TrackMouseEvent(&track);
}

void OnMouseMove(const Skinned& s, POINT point) {
    if (!s.record.mouseTracked) RequestHoverAndLeave(s.window);
    if (!s.record.titleBarEnabled) return;
    TrackTitleButtonHover(s.index, point);
    if (!s.record.maximized) SetBorderCursor(s.index, point, ClientRectOf(s.window));
}

void OnLeftButtonDown(const Skinned& s, POINT point) {
    s.record.fadeIn.button = 0;
    if (!s.record.titleBarEnabled) return;
    int index = s.index;
    if (!s.record.maximized && !s.record.minimized) {
        StartDragOrResize(index, point, ClientRectOf(s.window));
        // The system's move or size loop has run: other windows may have come and gone.
        if (!TheSkinTable().RecordOf(s.window)) return;
        index = NumberProperty(s.window, kPropSkinIndex);
    }
    const int hit = HitTitleButton(index, point.x, point.y);
    Skin().hitTitleButton = hit;
    RepaintTitleButton(index, hit, true, 0);
}

// The button under the mouse at the last move or press runs, so pressing on one button and
// releasing on another runs the second.
void OnLeftButtonUp(const Skinned& s) {
    const int hit = Skin().hitTitleButton;
    if (hit < 1 || hit > static_cast<int>(s.record.titleButtons.size()) || !s.record.titleBarEnabled) return;
    RunTitleButton(s.index, hit);
    // A button whose action leaves the window as it is shows hot again instead of pressed.
    const SkinWindowRecord* record = TheSkinTable().RecordOf(s.window);
    if (record && !record->minimized && record->hotButton == hit) {
        RepaintTitleButton(NumberProperty(s.window, kPropSkinIndex), hit, false, kHotAlpha);
    }
}

void OnLeftButtonDoubleClick(const Skinned& s, POINT point) {
    if (HitStatusCell(s.index, point.x, point.y) != 0 || point.y > s.record.titleHeight || !s.record.userResizable) {
        return;
    }
    if (const int maximize = FindMaximizeButton(s.index)) RunTitleButton(s.index, maximize);
}

}  // namespace

LRESULT CALLBACK SkinnedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    SkinWindowRecord* record = TheSkinTable().RecordOf(window);
    if (!record) return CallReplaced(window, message, wParam, lParam);
    const int index = NumberProperty(window, kPropSkinIndex);
    const Skinned s{window, index, *record};
    record->tooltip.Relay(message, wParam, lParam);
    switch (message) {
    case WM_SIZE:
        OnSize(s);
        break;
    case WM_SETTEXT:
        OnSetText(s, lParam);
        break;
    case WM_PAINT:
        return OnPaint(s);
    case WM_QUERYOPEN:
        record->minimized = false;
        break;
    case WM_ERASEBKGND:
        return OnEraseBackground(wParam);
    case WM_SHOWWINDOW:
        OnShowWindow(s, wParam);
        break;
    case WM_ACTIVATEAPP:
        if (!wParam) FlushWorkingSet();
        break;
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(s, lParam);
        break;
    case WM_DRAWITEM:
        if (lParam) DispatchOwnerDraw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        break;
    case WM_WINDOWPOSCHANGED:
        OnWindowPosChanged(s);
        break;
    case WM_NOTIFY:
        RefreshControlAfterNotify(lParam);
        break;
    case WM_NCDESTROY:
        return OnNcDestroy(window, wParam, lParam);
    case WM_COMMAND:
        RefreshControlAfterCommand(wParam, lParam);
        break;
    case WM_SYSCOMMAND:
        OnSysCommand(s, wParam);
        break;
    case WM_TIMER:
        if (wParam == FadeTimerId(window)) StepTitleButtonFade(index);
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        if (const auto brush =
                AnswerControlColour(*record, message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
            return *brush;
        }
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(s, PointOf(lParam));
        break;
    case WM_LBUTTONDOWN:
        OnLeftButtonDown(s, PointOf(lParam));
        if (!IsWindow(window)) return 0;
        break;
    case WM_LBUTTONUP:
        OnLeftButtonUp(s);
        if (!IsWindow(window)) return 0;
        break;
    case WM_LBUTTONDBLCLK:
        OnLeftButtonDoubleClick(s, PointOf(lParam));
        if (!IsWindow(window)) return 0;
        break;
    case WM_MOUSEHOVER:
        record->mouseTracked = true;
        break;
    case WM_MOUSELEAVE:
        FadeOutOnLeave(index);
        break;
    }
    return CallReplaced(window, message, wParam, lParam);
}

}  // namespace lumbra
