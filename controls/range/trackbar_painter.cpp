/*
 * Paints a registered trackbar entirely itself. It reads position, range, selection, channel and
 * thumb through the procedure below the skin, and LayOutTrackbar places the layers. The layers go
 * onto a SnapshotCanvas in a fixed order: outline, groove, selection mark, accent line, thumb,
 * then the disabled veil. The finished canvas is copied to the whole-window DC in one go. Nothing
 * is painted unless an entry exists for owner and position and the canvas is ready.
 */
#include "controls/common/paint_layers.h"
#include "controls/common/plain_colours.h"
#include "controls/range/range_entries.h"
#include "controls/range/range_painters.h"
#include "controls/common/snapshot_canvas.h"
#include "controls/range/trackbar_layout.h"
#include "draw/gdi_handles.h"
#include "draw/path_gradient_brush_object.h"
#include "skin/skin_settings.h"
#include "skin/window_size.h"
#include "skin/replaced_procedure.h"

#include <commctrl.h>

namespace lumbra {
namespace {

// The queries used with this need neither wParam nor lParam, and the LRESULT is narrowed to int.
int Ask(const TrackbarEntry& entry, UINT message) {
    return static_cast<int>(AskBelowSkin(entry.window, &entry, message));
}

// Windows reports a vertical trackbar's channel with its axes exchanged, Wine as it stands: the
// channel's longer side is its length either way.
RECT ChannelAlongLength(RECT channel, bool vertical) {
    // A channel already longer along x passes through unchanged. A taller one is turned so that
    // left and right run along its length, e.g. (8, 10, 12, 110) becomes (10, 8, 110, 12).
    if (vertical && channel.bottom - channel.top > channel.right - channel.left) {
        return RECT{channel.top, channel.left, channel.bottom, channel.right};
    }
    return channel;
}

TrackbarReadings Read(HWND window, const TrackbarEntry& entry, SIZE size) {
    TrackbarReadings r;
    r.width = size.cx;
    r.height = size.cy;
    r.vertical = entry.vertical;
    r.tickSide = entry.tickSide;
    r.selectionRange = entry.selectionRange;
    r.hot = entry.hot;
    r.position = Ask(entry, TBM_GETPOS);
    r.minimum = Ask(entry, TBM_GETRANGEMIN);
    r.maximum = Ask(entry, TBM_GETRANGEMAX);
    r.selectionStart = Ask(entry, TBM_GETSELSTART);
    r.selectionEnd = Ask(entry, TBM_GETSELEND);
    AskBelowSkin(window, &entry, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&r.channel));
    AskBelowSkin(window, &entry, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&r.thumb));
    // This is applied after both rectangle queries, so the layout always receives the channel in
    // along-and-across form.
    r.channel = ChannelAlongLength(r.channel, r.vertical);
    return r;
}

void PaintOutline(GraphicsObject& g, float w, float h, PointF gradientTo) {
    // The outer edge is stroked at corner 5. Then a fill inset by one pixel at corner 3 fades from
    // white to faint black towards gradientTo.
    Stroke(g, RoundedPath(0, 0, w - 1, h - 1, 5), Black(30));
    FillGradient(g, RoundedPath(1, 1, w - 2, h - 2, 3), PointF(0, 0), gradientTo, White(160), Black(30));
}

void StrokeRectangle(GraphicsObject& g, const RectF& r, std::uint32_t argb) {
    Stroke(g, RectanglePath(r.X, r.Y, r.Width, r.Height), argb);
}

// White, shaded towards its rim, outlined.
void PaintThumb(GraphicsObject& g, const RectF& bounds) {
    const PathObject dot = EllipsePath(bounds.X, bounds.Y, bounds.Width, bounds.Height);
    FillSolid(g, dot, White(255));
    PathGradientBrushObject shade;
    const std::uint32_t rim = Black(60);
    // The short-circuit means the shade is drawn only if creating the brush and setting both
    // colours all succeed. Otherwise the dot stays plain white with its outline.
    if (shade.CreateFromPath(dot) && shade.SetCenterColor(White(32)) && shade.SetSurroundColors({&rim, 1})) {
        g.FillPath(shade, dot);
    }
    Stroke(g, dot, Black(60));
}

}  // namespace

void PaintTrackbar(int owner, int position) {
    const TrackbarEntry* entry = TrackbarAt(owner, position);
    if (!entry) return;
    const HWND window = entry->window;
    const SIZE size = WindowSizeOf(window);
    SnapshotCanvas canvas(window, size.cx, size.cy);
    if (!canvas.Ready()) return;
    GraphicsObject& g = canvas.Graphics();
    const TrackbarLayout layout = LayOutTrackbar(Read(window, *entry, size));

    if (Skin().trackbarOutline) {
        PaintOutline(g, static_cast<float>(size.cx), static_cast<float>(size.cy), layout.outlineTo);
    }
    const RectF& groove = layout.groove;
    FillGradient(g, RoundedPath(groove.X, groove.Y, groove.Width, groove.Height, 1), layout.grooveFrom,
                 layout.grooveTo, Black(50), Black(40));
    if (layout.selectionMark) StrokeRectangle(g, *layout.selectionMark, White(200));
    if (layout.accentLine) StrokeRectangle(g, *layout.accentLine, Accent(200));
    PaintThumb(g, layout.thumb);
    // The veil goes on last, so it dims every layer already drawn.
    if (!IsWindowEnabled(window)) VeilDisabled(g, 0, 0, static_cast<float>(size.cx), static_cast<float>(size.cy));

    // Presenting through the whole-window DC puts the frame area under the composed picture as
    // well as the client area.
    WholeWindowDC dc(window);
    canvas.Present(dc.Get());
}

}  // namespace lumbra
