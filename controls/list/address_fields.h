#pragma once
// The fields of an address control are edits without a frame: nothing lies outside their
// clients, yet a repaint of the control with its frames hands each of them WM_NCPAINT, which
// passes the control's own subclass (a window property read) and the platform's default (a
// theme look-up and a window DC): three round trips to the server a field. Their paint and
// erase messages pass the same subclass, which only hands them on.
#include <windows.h>

#include <vector>

namespace lumbra {

// Lets the fields of addressControl skip the paint of a frame they do not have and paint
// without a detour through the control's subclass; returns the fields.
std::vector<HWND> TakeOverFields(HWND addressControl);

// The frameless fields that lie whole inside the control's paint, painted into picture at their
// places while the control paints, so that its one copy to paintDC shows them. Each would
// otherwise take a DC of its own and be asked for its update region: two round trips to the
// server a field. Their caret is hidden around the copy; they count as painted when this goes.
class FieldsInPaint {
public:
    FieldsInPaint(HWND control, HDC paintDC, HDC picture, const std::vector<HWND>& fields);
    ~FieldsInPaint();
    FieldsInPaint(const FieldsInPaint&) = delete;
    FieldsInPaint& operator=(const FieldsInPaint&) = delete;

private:
    std::vector<HWND> painted_;
    HWND caretHidden_ = nullptr;
};

}  // namespace lumbra
