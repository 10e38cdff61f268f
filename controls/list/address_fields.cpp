#include "controls/list/address_fields.h"

#include "controls/common/front_procedures.h"

namespace lumbra {
namespace {

LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam);

FrontProcedures& Fields() {
    static FrontProcedures procedures(&FieldProc);
    return procedures;
}

bool NothingOutsideClient(HWND window) {
    RECT outer{}, inner{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &inner);
    return outer.right - outer.left == inner.right && outer.bottom - outer.top == inner.bottom;
}

LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCPAINT:
        if (NothingOutsideClient(field)) return 0;
        break;
    }
    return Fields().CallBehind(field, message, wParam, lParam);
}

}  // namespace

void SkipEmptyFieldFrames(HWND addressControl) {
    for (HWND field = GetWindow(addressControl, GW_CHILD); field; field = GetWindow(field, GW_HWNDNEXT)) {
        Fields().PlaceInFront(field);
    }
}

}  // namespace lumbra
