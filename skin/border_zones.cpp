// Border zones, resize cursors, and starting a move or a resize from a press.
#include "skin/border_zones.h"

#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/skinned_window_proc.h"

namespace lumbra {
namespace {

// Corners reach 11 pixels in from the left and top edges and 10 in from the right and bottom
// edges; side strips cover only what lies between them.
constexpr int kCorner = 10;

SIZE SizeOf(const RECT& client) { return {client.right - client.left, client.bottom - client.top}; }

LPARAM ScreenPoint(HWND window, POINT point) {
    ClientToScreen(window, &point);
    return MAKELPARAM(point.x, point.y);
}

// Sending a left press on the caption hit-test makes default processing start the system's move
// loop, as if the title bar had been pressed.
void StartMove(HWND window, POINT point) {
    SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, ScreenPoint(window, point));
}

}  // namespace

// Sides are tested before corners. For example, with a 400 × 300 client and b = 4, (2, 150) is on
// the left side, (8, 8) is in the top-left corner although it lies beyond the border width, and
// (20, 150) is in no zone.
std::optional<BorderZone> FindBorderZone(POINT p, SIZE client, int b) {
    const int w = client.cx, h = client.cy;
    const bool alongSide = kCorner + 1 <= p.y && p.y < h - kCorner;
    const bool alongEdge = kCorner + 1 <= p.x && p.x < w - kCorner;
    const bool nearLeft = p.x < kCorner + 1, nearTop = p.y < kCorner + 1;
    const bool nearRight = p.x >= w - kCorner, nearBottom = p.y >= h - kCorner;
    if (p.x <= b && alongSide) return BorderZone{IDC_SIZEWE, SC_SIZE | WMSZ_LEFT};
    if (p.x >= w - b && alongSide) return BorderZone{IDC_SIZEWE, SC_SIZE | WMSZ_RIGHT};
    if (p.y <= b && alongEdge) return BorderZone{IDC_SIZENS, SC_SIZE | WMSZ_TOP};
    if (p.y >= h - b && alongEdge) return BorderZone{IDC_SIZENS, SC_SIZE | WMSZ_BOTTOM};
    if (nearLeft && nearTop) return BorderZone{IDC_SIZENWSE, SC_SIZE | WMSZ_TOPLEFT};
    if (nearRight && nearTop) return BorderZone{IDC_SIZENESW, SC_SIZE | WMSZ_TOPRIGHT};
    if (nearLeft && nearBottom) return BorderZone{IDC_SIZENESW, SC_SIZE | WMSZ_BOTTOMLEFT};
    if (nearRight && nearBottom) return BorderZone{IDC_SIZENWSE, SC_SIZE | WMSZ_BOTTOMRIGHT};
    return std::nullopt;
}

// Changes nothing for a missing or non-resizable record, or outside every zone.
void SetBorderCursor(int skinIndex, POINT point, const RECT& client) {
    const SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record || !record->userResizable) return;
    if (const auto zone = FindBorderZone(point, SizeOf(client), Skin().borderWidth)) {
        SetCursor(LoadCursorW(nullptr, zone->cursor));
    }
}

// Presses on the title buttons are ignored first, so they do not start a move. A border zone wins
// over the title, so a press at a corner of the title bar resizes. needsRepaint is set before
// WM_SYSCOMMAND, because the system's sizing loop runs inside that call.
void StartDragOrResize(int skinIndex, POINT point, const RECT& client) {
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record) return;
    const bool inButtonBand = record->buttonsLeft <= point.x && point.x <= record->buttonsLeft + record->buttonsWidth &&
                              3 <= point.y && point.y <= record->buttonsHeight;
    if (inButtonBand) return;
    const HWND window = record->window;
    const bool inTitle = point.y <= record->titleHeight;
    const auto zone = record->userResizable ? FindBorderZone(point, SizeOf(client), Skin().borderWidth) : std::nullopt;
    if (!zone) {
        if (inTitle) StartMove(window, point);
        return;
    }
    record->needsRepaint = true;
    SetCursor(LoadCursorW(nullptr, zone->cursor));
    SendMessageW(window, WM_SYSCOMMAND, zone->dragCommand, ScreenPoint(window, point));
}

}  // namespace lumbra
