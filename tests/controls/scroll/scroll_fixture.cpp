/*
 * Helpers for the scroll tests: a skinned window holding a list box and a multi-line edit, each
 * filled with more content than it shows. Register sets a control up the way the edit and list
 * skins do: it adds an element to the record, sets the index properties and creates the overlays.
 * It then subclasses the control so that the overlays are repainted or re-placed after the native
 * procedure has handled each message. The remaining functions read a native bar's info, a window's
 * screen rectangle and a run of overlay pixels.
 */
#include "tests/controls/scroll/scroll_fixture.h"

#include "skin/apply_window_skin.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

#include <memory>
#include <string>

#include <commctrl.h>

namespace lumbra::test {
namespace {

// What the edit and list skins do for their bars: the native bar paints first, the overlay
// over it.
LRESULT CALLBACK BarKeeper(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
    // Scroll and wheel messages move the native thumb and a frame paint redraws the bar, so the
    // overlays repaint. A position change moves the bars, so the overlays are placed again.
    switch (message) {
    case WM_NCPAINT:
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_MOUSEWHEEL:
        RepaintScrollOverlays(control);
        break;
    case WM_WINDOWPOSCHANGED:
        PlaceScrollOverlays(control);
        break;
    default:
        break;
    }
    return result;
}

}  // namespace

ScrollWindow::ScrollWindow(int rows) : SkinnedTestWindow(ControlWindow()) {
    list_ = MakeChild(Handle(), L"ListBox", L"", WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT, {20, 40, 180, 180});
    for (int i = 0; i < rows; ++i) {
        SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>((L"第 " + std::to_wstring(i) + L" 行").c_str()));
    }
    // An extent of 600 is wider than the 160-pixel list, which gives the list a horizontal bar to
    // scroll.
    SendMessageW(list_, LB_SETHORIZONTALEXTENT, 600, 0);
    edit_ = MakeChild(Handle(), L"Edit", L"", WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                      {200, 40, 340, 180});
    std::wstring text;
    // Forty long lines overflow the 140 × 140 edit in both directions.
    for (int i = 0; i < 40; ++i) text += L"一行很长很长很长很长很长很长的文字 " + std::to_wstring(i) + L"\r\n";
    SetWindowTextW(edit_, text.c_str());
}

ScrollingElement& ScrollWindow::Register(HWND control) const {
    SkinWindowRecord& record = Record();
    const bool edit = ClassNameOf(control) == L"Edit";
    // Edits go to the record's edit array, and every other class goes to the list array.
    ControlArray& array = edit ? record.edits : record.lists;
    auto built = std::make_unique<ScrollingElement>();
    built->window = control;
    ScrollingElement& entry = array.Append(std::move(built));
    // The skin index is the array's size after appending, so the first element gets 1.
    SetNumberProperty(control, kPropSkinIndex, array.Size());
    SetNumberProperty(control, kPropOwnerIndex, Index());
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    const bool visible = style & WS_VISIBLE;
    // A list always gets both overlays, each shown only if the list is visible and has that bar's
    // style. An edit gets an overlay only for a bar its style has.
    if (!edit || (style & WS_VSCROLL)) {
        entry.verticalOverlay = CreateScrollOverlay(control, ScrollBarSide::kVertical, visible && (style & WS_VSCROLL));
    }
    if (!edit || (style & WS_HSCROLL)) {
        entry.horizontalOverlay =
            CreateScrollOverlay(control, ScrollBarSide::kHorizontal, visible && (style & WS_HSCROLL));
    }
    // The subclass is installed last, once the overlays it repaints exist.
    SetWindowSubclass(control, BarKeeper, 1, 0);
    return entry;
}

SCROLLBARINFO NativeBar(HWND control, ScrollBarSide side) {
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    GetScrollBarInfo(control, side == ScrollBarSide::kVertical ? OBJID_VSCROLL : OBJID_HSCROLL, &bar);
    return bar;
}

RECT ScreenRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

// Reads count pixels starting at from, going downwards for a vertical bar and rightwards for a
// horizontal one.
std::vector<COLORREF> PixelsAlong(HWND overlay, ScrollBarSide side, POINT from, int count) {
    std::vector<COLORREF> pixels;
    for (int i = 0; i < count; ++i) {
        pixels.push_back(side == ScrollBarSide::kVertical ? PixelOf(overlay, {from.x, from.y + i})
                                                          : PixelOf(overlay, {from.x + i, from.y}));
    }
    return pixels;
}

}  // namespace lumbra::test
