#include "controls/list/address_fields.h"

#include "controls/common/front_procedures.h"
#include "draw/gdi_handles.h"
#include "skin/background_snapshot.h"
#include "skin/window_size.h"

#include <algorithm>

namespace lumbra {
namespace {

LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam);

FrontProcedures gFields(FieldProc);

// The field of this thread that has the focus, and so the caret.
thread_local HWND tFocusedField = nullptr;

// Straight to the edit's own procedure, the one the control's subclass hands these messages to.
LRESULT CallEdit(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto edit = reinterpret_cast<WNDPROC>(GetClassLongPtrW(field, GCLP_WNDPROC));
    return edit ? CallWindowProcW(edit, field, message, wParam, lParam)
                : gFields.CallBehind(field, message, wParam, lParam);
}

// The edit paints into a picture of the field, copied to target at (x, y); false when no picture
// could be had.
bool PaintFieldInto(HWND field, LPARAM lParam, HDC target, int x, int y) {
    RECT client{};
    GetClientRect(field, &client);
    const HDC picture = TakePooledDC(client.right, client.bottom);
    if (!picture) return false;
    CallEdit(field, WM_PAINT, reinterpret_cast<WPARAM>(picture), lParam);
    BitBlt(target, x, y, client.right, client.bottom, picture, 0, 0, SRCCOPY);
    ReleaseBackgroundSnapshot(picture);
    return true;
}

// Copied to the field's DC at once. BeginPaint and EndPaint would hide and show a caret that only
// the focused field has and take a DC of their own: four round trips to the server a field where
// two do.
LRESULT PaintField(HWND field, LPARAM lParam) {
    const bool caret = field == tFocusedField;
    if (caret) HideCaret(field);
    bool painted = false;
    {
        const WindowDC screen(field);
        painted = PaintFieldInto(field, lParam, screen.Get(), 0, 0);
    }
    if (caret) ShowCaret(field);
    if (!painted) return CallEdit(field, WM_PAINT, 0, lParam);
    ValidateRect(field, nullptr);
    return 0;
}

// Whether the whole of field lies in the screen region painted.
bool Covered(HWND field, HRGN painted) {
    RECT rect{};
    GetWindowRect(field, &rect);
    const GdiObject<HRGN> fieldArea(CreateRectRgnIndirect(&rect));
    const GdiObject<HRGN> left(CreateRectRgn(0, 0, 0, 0));
    return fieldArea.Get() && left.Get() && CombineRgn(left.Get(), fieldArea.Get(), painted, RGN_DIFF) == NULLREGION;
}

LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCPAINT:
        if (!HasNonClientArea(field)) return 0;
        break;
    case WM_ERASEBKGND:
        return CallEdit(field, message, wParam, lParam);
    case WM_PAINT:
        // A field with a frame gets its frame's paint from BeginPaint.
        if (wParam || HasNonClientArea(field)) return CallEdit(field, message, wParam, lParam);
        return PaintField(field, lParam);
    case WM_SETFOCUS:
        tFocusedField = field;
        break;
    case WM_KILLFOCUS:
        if (tFocusedField == field) tFocusedField = nullptr;
        break;
    case WM_NCDESTROY:
        if (tFocusedField == field) tFocusedField = nullptr;
        break;
    }
    return gFields.CallBehind(field, message, wParam, lParam);
}

}  // namespace

FieldsInPaint::FieldsInPaint(HWND control, HDC paintDC, HDC picture, const std::vector<HWND>& fields) {
    // A control that clips its children leaves their areas out of its DC.
    if (GetWindowLongPtrW(control, GWL_STYLE) & WS_CLIPCHILDREN) return;
    const GdiObject<HRGN> painted(CreateRectRgn(0, 0, 0, 0));
    if (!painted.Get() || GetRandomRgn(paintDC, painted.Get(), SYSRGN) != 1) return;
    for (HWND field : fields) {
        if (!IsWindowVisible(field) || HasNonClientArea(field) || !Covered(field, painted.Get())) continue;
        RECT place{};
        GetWindowRect(field, &place);
        MapWindowPoints(nullptr, control, reinterpret_cast<POINT*>(&place), 2);
        if (PaintFieldInto(field, 0, picture, place.left, place.top)) painted_.push_back(field);
    }
    if (tFocusedField && std::find(painted_.begin(), painted_.end(), tFocusedField) != painted_.end()) {
        caretHidden_ = tFocusedField;
        HideCaret(caretHidden_);
    }
}

FieldsInPaint::~FieldsInPaint() {
    if (caretHidden_) ShowCaret(caretHidden_);
    for (HWND field : painted_) ValidateRect(field, nullptr);
}

std::vector<HWND> TakeOverFields(HWND addressControl) {
    std::vector<HWND> fields;
    for (HWND field = GetWindow(addressControl, GW_CHILD); field; field = GetWindow(field, GW_HWNDNEXT)) {
        gFields.PlaceInFront(field);
        fields.push_back(field);
    }
    return fields;
}

}  // namespace lumbra
