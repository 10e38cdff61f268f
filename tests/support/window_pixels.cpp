#include "window_pixels.h"

#include "draw/gdi_handles.h"

#include <cstdio>
#include <cstdlib>

namespace lumbra::test {

COLORREF PixelOf(HWND window, POINT point) {
    GdiFlush();
    const WindowDC dc(window);
    return GetPixel(dc.Get(), point.x, point.y);
}

COLORREF WindowPixelOf(HWND window, POINT point) {
    const WholeWindowDC dc(window);
    return GetPixel(dc.Get(), point.x, point.y);
}

void Mark(HWND window, POINT point) {
    const WindowDC dc(window);
    SetPixelV(dc.Get(), point.x, point.y, kMarker);
}

void MarkWindowPixel(HWND window, POINT point) {
    const WholeWindowDC dc(window);
    SetPixelV(dc.Get(), point.x, point.y, kMarker);
}

void Repaint(HWND window) {
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
}

void Settle(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        if (GetTickCount() - start >= milliseconds) return;
        Sleep(5);
    }
}

void ClickAt(POINT screen) {
    SetCursorPos(screen.x, screen.y);
    INPUT clicks[2]{};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, clicks, sizeof(INPUT));
}

bool Near(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

std::string Hex(COLORREF colour) {
    char text[16];
    std::snprintf(text, sizeof text, "%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

int Redness(COLORREF colour) { return GetRValue(colour) - GetGValue(colour); }

int Brightness(COLORREF colour) { return GetRValue(colour) + GetGValue(colour) + GetBValue(colour); }

}  // namespace lumbra::test
