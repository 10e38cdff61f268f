/*
 * Paints a registered progress bar over a snapshot of its skinned background. It draws a rounded
 * frame, a trough with a white-to-dark gradient, the filled bar in the accent colour and a veil
 * when the bar is disabled. The result is then copied over the whole window, frame included. The
 * range and position come from the procedure below the skin.
 */
#include "controls/common/paint_layers.h"
#include "controls/common/plain_colours.h"
#include "controls/range/progress_layout.h"
#include "controls/range/range_entries.h"
#include "controls/range/range_painters.h"
#include "controls/common/snapshot_canvas.h"
#include "draw/gdi_handles.h"
#include "skin/window_size.h"
#include "skin/replaced_procedure.h"

#include <commctrl.h>

namespace lumbra {

void PaintProgressBar(int owner, int position) {
    const ProgressEntry* entry = ProgressBarAt(owner, position);
    if (!entry) return;
    const HWND window = entry->window;
    // Uses the window size rather than the client size, because the painting covers the frame too.
    const SIZE size = WindowSizeOf(window);
    SnapshotCanvas canvas(window, size.cx, size.cy);
    if (!canvas.Ready()) return;
    GraphicsObject& g = canvas.Graphics();
    const auto w = static_cast<float>(size.cx), h = static_cast<float>(size.cy);

    Stroke(g, RoundedPath(0, 0, w - 1, h - 1, 5), Black(50));
    // The trough's gradient runs across the bar: left to right when vertical, top to bottom
    // otherwise.
    FillGradient(g, RoundedPath(1, 1, w - 2, h - 2, 1), PointF(0, 0), entry->vertical ? PointF(w - 1, 0) : PointF(0, h - 1),
                 White(160), Black(30));
    PBRANGE range{};
    // With wParam TRUE the message returns the low limit, but the PBRANGE receives both limits.
    AskBelowSkin(window, entry, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
    const auto at = static_cast<int>(AskBelowSkin(window, entry, PBM_GETPOS));
    // No bar is drawn for an empty or reversed range, a position at the start, or a control too
    // small.
    if (const auto fill = ProgressFillOf(size.cx, size.cy, entry->vertical, range.iLow, range.iHigh, at)) {
        const PathObject bar = RoundedPath(fill->bar.X, fill->bar.Y, fill->bar.Width, fill->bar.Height, 3);
        FillGradient(g, bar, fill->from, fill->to, White(90), Accent(255));
        Stroke(g, bar, Accent(150));
    }
    if (!IsWindowEnabled(window)) VeilDisabled(g, 0, 0, w, h);

    WholeWindowDC dc(window);
    canvas.Present(dc.Get());
}

}  // namespace lumbra
