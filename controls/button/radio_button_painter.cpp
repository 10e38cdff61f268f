/*
 * Paints a radio button: a shaded 12-pixel circle, a hot ring, a dot when checked, and the caption
 * to its right. Unlike the push button it keeps no look. It sizes itself from the client
 * rectangle, reads the check state from the control each time, and presents to its own window DC.
 */
#include "controls/button/button_entry.h"
#include "controls/common/paint_layers.h"
#include "controls/button/button_painters.h"
#include "controls/common/snapshot_canvas.h"
#include "draw/gdi_handles.h"
#include "draw/path_gradient_brush_object.h"

namespace lumbra {
namespace {

constexpr int kSmoothingAntiAlias = 4;

void PaintDot(GraphicsObject& g, float x, float c) {
    const PathObject dot = EllipsePath(x + 5, c + 3, 6, 6);
    Stroke(g, dot, 0x96000000);
    Stroke(g, dot, Accent(150));
    PathGradientBrushObject shine;
    const std::uint32_t surround = Accent(255);
    int count = 1;
    if (shine.CreateFromPath(dot) && shine.SetCenterColor(0x50FFFFFF) && shine.SetSurroundColors({&surround, 1}, &count)) {
        g.FillPath(shine, dot);
    }
}

}  // namespace

void PaintRadioButton(HWND window, unsigned state) {
    const ButtonEntry* entry = ButtonOf(window);
    if (!entry) return;
    RECT client{};
    GetClientRect(window, &client);
    SnapshotCanvas canvas(window, client.right, client.bottom);
    if (!canvas.Ready()) return;
    GraphicsObject& g = canvas.Graphics();
    const float x = 0, y = 0, w = static_cast<float>(client.right), h = static_cast<float>(client.bottom);
    // The top of the 12-pixel circle, centred vertically. For example, h = 20 gives c = 4.
    const float c = y + (h - 12) / 2;

    if (state & kStateDisabled) {
        FillDisabledGround(g, x, y, w, h);
    } else {
        g.SetSmoothingMode(kSmoothingAntiAlias);
        const PathObject circle = EllipsePath(x + 2, c, 12, 12);
        FillSolid(g, circle, 0xFFFFFFFF);
        FillGradient(g, circle, PointF(x + 3, c + 1), PointF(x + 10, c + 11), 0x64000000, 0x00000000);
        // The ring fills the band between the circle and an 18-pixel ellipse around it.
        if (state & kStateHot) FillHotRing(g, circle, EllipsePath(x - 1, c - 3, 18, 18));
        Stroke(g, circle, 0xC8000000);
        Stroke(g, EllipsePath(x + 3, y + (h - 11) / 2 + 1, 9, 9), 0xFFFFFFFF);
        // The check state is asked of the control on every paint rather than read from the entry.
        if (SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED) PaintDot(g, x, c);
    }
    // Drawn in every state, 18 pixels in to clear the circle.
    DrawCaption(g, window, *entry, {RectF(x + 18, 2, w, h), 2, 0, 1});
    // The canvas is presented to a DC of the window itself, as this painter is given none.
    WindowDC dc(window);
    canvas.Present(dc.Get());
}

}  // namespace lumbra
