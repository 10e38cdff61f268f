#include "controls/list/address_fields.h"

#include "controls/common/front_procedures.h"

namespace lumbra {
namespace {

LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam);

FrontProcedures gFields(FieldProc);

bool NothingOutsideClient(HWND window) {
    RECT outer{}, inner{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &inner);
    return outer.right - outer.left == inner.right && outer.bottom - outer.top == inner.bottom;
}

// Straight to the edit's own procedure, the one the control's subclass hands these messages to.
LRESULT CallEdit(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto edit = reinterpret_cast<WNDPROC>(GetClassLongPtrW(field, GCLP_WNDPROC));
    return edit ? CallWindowProcW(edit, field, message, wParam, lParam)
                : gFields.CallBehind(field, message, wParam, lParam);
}

LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCPAINT:
        if (NothingOutsideClient(field)) return 0;
        break;
    case WM_ERASEBKGND:
    case WM_PAINT:
        return CallEdit(field, message, wParam, lParam);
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
