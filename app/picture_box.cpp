/*
 * A picture-box window class whose two extra window slots hold a bitmap and a font. Painting draws
 * the bitmap at its own size from the top-left corner, with the rest in the button-face colour.
 * Without a bitmap, it draws an etched frame with the window text centred. A left click reaches
 * the parent as WM_COMMAND with kPictureBoxPressed and the box's identifier.
 */
#include "app/picture_box.h"

#include "draw/gdi_handles.h"
#include "skin/window_class.h"
#include "skin/window_size.h"

namespace lumbra {
namespace {

// Indexes into the class's extra bytes, each slot one LONG_PTR wide: the picture at offset 0, the
// font at offset sizeof(LONG_PTR).
enum Slot { kPictureSlot = 0, kFontSlot = 1, kSlotCount = 2 };

HBITMAP PictureOf(HWND box) { return reinterpret_cast<HBITMAP>(GetWindowLongPtrW(box, kPictureSlot * sizeof(LONG_PTR))); }
HFONT FontOf(HWND box) { return reinterpret_cast<HFONT>(GetWindowLongPtrW(box, kFontSlot * sizeof(LONG_PTR))); }

void PaintPicture(HDC dc, HBITMAP picture, const RECT& client) {
    BITMAP info{};
    GetObjectW(picture, sizeof(info), &info);
    MemoryDC source(dc);
    ScopedSelection selected(source.Get(), picture);
    BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source.Get(), 0, 0, SRCCOPY);
    // Whatever the picture does not cover keeps the plain background.
    ExcludeClipRect(dc, 0, 0, info.bmWidth, info.bmHeight);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
}

void PaintPlaceholder(HWND box, HDC dc, RECT client) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &client, EDGE_ETCHED, BF_RECT);
    wchar_t text[64] = {};
    // Text longer than 63 characters is cut, leaving room for the terminating zero.
    GetWindowTextW(box, text, 64);
    ScopedSelection font(dc, FontOf(box));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawTextW(dc, text, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void Paint(HWND box) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(box, &paint);
    RECT client;
    GetClientRect(box, &client);
    if (HBITMAP picture = PictureOf(box)) {
        PaintPicture(dc, picture, client);
    } else {
        PaintPlaceholder(box, dc, client);
    }
    EndPaint(box, &paint);
}

LRESULT CALLBACK PictureBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint(box);
        return 0;
    case WM_ERASEBKGND:
        return 1;  // painting covers every pixel
    case WM_NCPAINT:
        if (!HasNonClientArea(box)) return 0;
        return DefWindowProcW(box, message, wParam, lParam);
    case WM_LBUTTONDOWN:
        SendMessageW(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), kPictureBoxPressed),
                     reinterpret_cast<LPARAM>(box));
        return 0;
    case WM_SETFONT:
        // The font handle is only stored here, never deleted by the box.
        SetWindowLongPtrW(box, kFontSlot * sizeof(LONG_PTR), static_cast<LONG_PTR>(wParam));
        // The low word of lParam is WM_SETFONT's redraw flag.
        if (LOWORD(lParam)) InvalidateRect(box, nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(FontOf(box));
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcW(box, message, wParam, lParam);
        // The placeholder shows the text, so a new text needs a repaint.
        InvalidateRect(box, nullptr, FALSE);
        return result;
    }
    default:
        return DefWindowProcW(box, message, wParam, lParam);
    }
}

}  // namespace

void RegisterPictureBoxClass() {
    // The static makes registration run once per process, however often this is called.
    static const ATOM atom = RegisterWindowClass(
        {.name = kPictureBoxClass, .procedure = PictureBoxProc, .extraBytes = kSlotCount * sizeof(LONG_PTR)});
    (void)atom;
}

void SetPictureBoxPicture(HWND box, HBITMAP picture) {
    // Only the handle is kept: the bitmap must stay alive while the box can still paint it.
    SetWindowLongPtrW(box, kPictureSlot * sizeof(LONG_PTR), reinterpret_cast<LONG_PTR>(picture));
    InvalidateRect(box, nullptr, FALSE);
}

}  // namespace lumbra
