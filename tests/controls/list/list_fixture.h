#pragma once
// A skinned top-level window with list-like children made before it was skinned, over a back
// buffer of one known colour (control_test_environment.h's kGround), so that what a list control paints can
// be told from what lies behind it.
#include "tests/controls/common/control_test_environment.h"
#include "skin/skin_record.h"

#include <windows.h>

#include <initializer_list>
#include <vector>

namespace lumbra::test {

struct ListChild {
    const wchar_t* className;
    DWORD style;    // WS_CHILD | WS_VISIBLE are added
    DWORD exStyle;
    RECT rect;      // left, top, right, bottom in the window's client area
};

enum class Translucent { kNo, kYes };

class ListWindow {
public:
    // With Translucent::kYes the skin runs in translucent-control mode with a fully transparent
    // white layer, as the application does.
    ListWindow(std::initializer_list<ListChild> children, Translucent translucent = Translucent::kNo);
    ~ListWindow();
    ListWindow(const ListWindow&) = delete;
    ListWindow& operator=(const ListWindow&) = delete;

    HWND Handle() const { return window_; }
    HWND Child(size_t i) const { return children_[i]; }
    int Index() const;
    SkinWindowRecord& Record() const;
    // Paints the window and every child again and lets the messages through.
    void Redraw() const;

private:
    HWND window_ = nullptr;
    std::vector<HWND> children_;
};

// The screen's pixel at a point of the whole window (frame included).
COLORREF WindowPixelOf(HWND control, POINT point);
void MarkWindowPixel(HWND control, POINT point);
// Dispatches the thread's messages for a while.
void Settle(DWORD milliseconds = 60);
// A report-style list view's column of width.
void AddColumn(HWND listView, int width, const wchar_t* text);

}  // namespace lumbra::test
