#pragma once
// A skinned top-level window with button children made before it was skinned, over a back buffer
// of one known colour, so that what a button paints can be told from what lies behind it.
#include "skin/skin_record.h"

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace lumbra::test {

inline constexpr COLORREF kGround = RGB(100, 100, 100);
inline constexpr COLORREF kAccent = RGB(0xE0, 0x30, 0x30);

struct ChildControl {
    const wchar_t* text;
    DWORD style;  // WS_CHILD | WS_VISIBLE are added
    RECT rect;    // left, top, right, bottom in the window's client area
    const wchar_t* className = L"BUTTON";
};

class ButtonWindow {
public:
    explicit ButtonWindow(std::initializer_list<ChildControl> children);
    ~ButtonWindow();
    ButtonWindow(const ButtonWindow&) = delete;
    ButtonWindow& operator=(const ButtonWindow&) = delete;

    HWND Handle() const { return window_; }
    HWND Child(size_t i) const { return children_[i]; }
    int Index() const;
    SkinWindowRecord& Record() const;
    // BN_CLICKED notifications that reached the window's own procedure.
    int Clicks() const;
    // Marks a pixel of the control on the screen, to see whether the control paints it again.
    void Mark(HWND control, POINT point) const;

private:
    HWND window_ = nullptr;
    std::vector<HWND> children_;
};

// Validates and paints the control now.
void Repaint(HWND control);
COLORREF PixelOf(HWND control, POINT point);
bool Near(COLORREF a, COLORREF b, int tolerance);
std::string Hex(COLORREF colour);
// Red minus green: how far the accent's red shows through.
int Redness(COLORREF colour);
int Brightness(COLORREF colour);

inline constexpr COLORREF kMarker = RGB(1, 254, 2);

}  // namespace lumbra::test
