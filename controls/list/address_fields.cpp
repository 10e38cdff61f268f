#include "controls/list/address_fields.h"

#include "controls/common/front_procedures.h"
#include "draw/gdi_handles.h"
#include "skin/background_snapshot.h"
#include "skin/window_size.h"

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

// The edit paints into a picture of the field, copied to the field's DC at once. BeginPaint and
// EndPaint would hide and show a caret that only the focused field has and take a DC of their
// own: four round trips to the server a field where two do.
LRESULT PaintField(HWND field, LPARAM lParam) {
    RECT client{};
    GetClientRect(field, &client);
    const HDC picture = TakePooledDC(client.right, client.bottom);
    if (!picture) return CallEdit(field, WM_PAINT, 0, lParam);
    CallEdit(field, WM_PAINT, reinterpret_cast<WPARAM>(picture), lParam);
    const bool caret = field == tFocusedField;
    if (caret) HideCaret(field);
    {
        const WindowDC screen(field);
        BitBlt(screen.Get(), 0, 0, client.right, client.bottom, picture, 0, 0, SRCCOPY);
    }
    if (caret) ShowCaret(field);
    ReleaseBackgroundSnapshot(picture);
    ValidateRect(field, nullptr);
    return 0;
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

std::vector<HWND> TakeOverFields(HWND addressControl) {
    std::vector<HWND> fields;
    for (HWND field = GetWindow(addressControl, GW_CHILD); field; field = GetWindow(field, GW_HWNDNEXT)) {
        gFields.PlaceInFront(field);
        fields.push_back(field);
    }
    return fields;
}

}  // namespace lumbra
