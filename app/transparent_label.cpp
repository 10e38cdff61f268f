#include "app/transparent_label.h"

#include "draw/gdi_handles.h"
#include "skin/window_class.h"
#include "skin/window_size.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace lumbra {
namespace {

constexpr int kDesignLinePitch = 12;

HFONT FontOf(HWND label) { return reinterpret_cast<HFONT>(GetWindowLongPtrW(label, 0)); }

std::vector<std::wstring_view> Lines(std::wstring_view text) {
    std::vector<std::wstring_view> lines;
    for (size_t start = 0;;) {
        const size_t end = text.find(L"\r\n", start);
        lines.push_back(text.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start));
        if (end == std::wstring_view::npos) return lines;
        start = end + 2;
    }
}

// At least a pixel a character and a font height a row: what lies beyond can never show, and
// DrawTextW would measure all of it on every paint. The version line holds what the server sent.
size_t ShownLength(const RECT& area, const TEXTMETRICW& metrics) {
    const int height = std::max(0, static_cast<int>(area.bottom - area.top));
    const int rows = height / std::max(1, static_cast<int>(metrics.tmHeight)) + 1;
    return (static_cast<size_t>(std::max(0, static_cast<int>(area.right))) + 1) * static_cast<size_t>(rows);
}

// The font goes back into dc before the caller releases it.
void DrawLines(HWND label, HDC dc) {
    RECT client;
    GetClientRect(label, &client);
    ScopedSelection font(dc, FontOf(label));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // Lines are at least a pixel apart: no more of the text than this can show. Not even its
    // length is asked for, which would walk all of it.
    const size_t readable = (static_cast<size_t>(std::max(0, static_cast<int>(client.bottom))) + 1) *
                            (ShownLength(client, metrics) + 2);
    std::wstring text(readable + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(label, text.data(), static_cast<int>(text.size()))));
    const std::vector<std::wstring_view> lines = Lines(text);
    int pitch = kDesignLinePitch;
    if (lines.size() > 1) {
        const int room = (client.bottom - metrics.tmAscent) / static_cast<int>(lines.size() - 1);
        pitch = std::clamp(room, 1, kDesignLinePitch);
    }
    int y = 0;
    for (std::wstring_view line : lines) {
        RECT area{0, y, client.right, client.bottom};
        if (!line.empty()) {
            const std::wstring_view shown = line.substr(0, ShownLength(area, metrics));
            DrawTextW(dc, shown.data(), static_cast<int>(shown.size()), &area, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
        }
        y += pitch;
    }
}

void Paint(HWND label) {
    PAINTSTRUCT paint;
    if (HDC dc = BeginPaint(label, &paint)) DrawLines(label, dc);
    EndPaint(label, &paint);
}

// The label paints no background, so a new text first has the parent repaint behind it.
void RepaintBehind(HWND label) {
    HWND parent = GetParent(label);
    RECT area;
    GetWindowRect(label, &area);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
    RedrawWindow(parent, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT CALLBACK TransparentLabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint(label);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_NCPAINT:
        if (!HasNonClientArea(label)) return 0;
        return DefWindowProcW(label, message, wParam, lParam);
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcW(label, message, wParam, lParam);
        RepaintBehind(label);
        return result;
    }
    case WM_SETFONT:
        SetWindowLongPtrW(label, 0, static_cast<LONG_PTR>(wParam));
        if (LOWORD(lParam)) RepaintBehind(label);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(FontOf(label));
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    default:
        return DefWindowProcW(label, message, wParam, lParam);
    }
}

}  // namespace

void RegisterTransparentLabelClass() {
    static const ATOM atom = RegisterWindowClass(
        {.name = kTransparentLabelClass, .procedure = TransparentLabelProc, .extraBytes = sizeof(LONG_PTR)});
    (void)atom;
}

}  // namespace lumbra
