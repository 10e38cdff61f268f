/*
 * Paints a registered check box into an off-screen canvas the size of its client area, then copies
 * the canvas into the window's DC. The box is a 12-pixel square three pixels from the left,
 * centred vertically. It gets a white, shaded inside, a hot ring and accent gradient when hot, a
 * dark outline with a white inner outline, and the accent-tinted tick when BM_GETCHECK reports it
 * checked. A disabled box gets only the disabled ground. The caption is drawn to the right in
 * every state.
 */
#include "controls/button/button_entry.h"
#include "controls/common/paint_layers.h"
#include "controls/button/button_painters.h"
#include "controls/button/check_mark_picture.h"
#include "controls/common/snapshot_canvas.h"
#include "draw/gdi_handles.h"
#include "skin/kept_picture.h"
#include "skin/skin_settings.h"

namespace lumbra {
namespace {

// Tinting the tick reads and writes every pixel and encodes a picture: done again only when the
// accent colour changes, not on every paint of a checked box.
const ByteBuffer& CheckMarkOfAccent() {
    // Cached per thread, so each thread tints its own copy; an empty result is tried again on the
    // next call.
    thread_local COLORREF tintedFor = CLR_INVALID;
    thread_local ByteBuffer picture;
    if (tintedFor != Skin().accentColour || picture.empty()) {
        picture = MakeCheckMarkPicture();
        tintedFor = Skin().accentColour;
    }
    return picture;
}

void DrawCheckMark(GraphicsObject& g, float x, float c) {
    const KeptPicture mark(CheckMarkOfAccent());
    // An unreadable tick picture leaves the box unticked, with no error.
    if (!mark.Ready()) return;
    const auto w = static_cast<float>(mark.Width()), h = static_cast<float>(mark.Height());
    // Twice at the same place: one pass of the tinted tick is too faint.
    g.DrawImageRect(mark.Picture(), x, c, w, h);
    g.DrawImageRect(mark.Picture(), x, c, w, h);
}

}  // namespace

void PaintCheckBox(HWND window, unsigned state) {
    const ButtonEntry* entry = ButtonOf(window);
    if (!entry) return;
    RECT client{};
    GetClientRect(window, &client);
    SnapshotCanvas canvas(window, client.right, client.bottom);
    if (!canvas.Ready()) return;
    GraphicsObject& g = canvas.Graphics();
    const float x = 3, y = 0, w = static_cast<float>(client.right), h = static_cast<float>(client.bottom);
    // Top of the 12-pixel box: a 20-pixel-high client gives c = (20 - 12) / 2 = 4.
    const float c = y + (h - 12) / 2;

    if (state & kStateDisabled) {
        FillDisabledGround(g, x, y, w, h);
    } else {
        const PathObject inside = RectanglePath(x + 1, c + 1, 11, 11);
        FillSolid(g, inside, 0xFFFFFFFF);
        FillGradient(g, inside, PointF(x, c), PointF(x, c + 12), 0x46000000, 0xFFFFFFFF);
        const PathObject box = RectanglePath(x, c, 12, 12);
        if (state & kStateHot) {
            FillHotRing(g, box, RoundedPath(x - 3, c - 3, 18, 18, 6));
            const float top = y + (h - 11) / 2;
            FillGradient(g, box, PointF(x, top), PointF(x + 12, top + 12), Accent(90), 0x1EFFFFFF);
        }
        Stroke(g, box, 0x96000000);
        Stroke(g, RectanglePath(x + 1, c + 1, 10, 10), 0xFFFFFFFF);
        if (SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED) DrawCheckMark(g, x, c);
    }
    // The caption starts 17 pixels past the box's left edge, 5 past its right edge.
    DrawCaption(g, window, *entry, {RectF(x + 17, 2, w - 19, h), 2, 0, 1});
    WindowDC dc(window);
    canvas.Present(dc.Get());
}

}  // namespace lumbra
