/*
 * Paints a push button: a rounded body with a gloss and state-dependent outlines, or a flat
 * disabled ground, and then the caption. It uses the same kept-look cache as the other button
 * painters. A matching print copies the kept bitmap; otherwise a fresh drawing on a SnapshotCanvas
 * is presented and kept.
 */
#include "controls/button/button_entry.h"
#include "controls/common/paint_layers.h"
#include "controls/button/button_painters.h"
#include "controls/common/snapshot_canvas.h"
#include "draw/rounded_shapes.h"

#include <utility>
#include <vector>

namespace lumbra {
namespace {

constexpr int kSmoothingNone = 3;
constexpr std::uint32_t kFocusGlow = 0xDDCA22;  // the same whatever the accent colour
constexpr int kUnitWorld = 0;

// One line unless the button asks for more; a caption that does not fit ends in an ellipsis.
CaptionLayout CaptionIn(HWND window, float w, float h) {
    // The button's own BS_MULTILINE style decides whether the caption may wrap.
    const bool multiLine = (GetWindowLongPtrW(window, GWL_STYLE) & BS_MULTILINE) != 0;
    // Without wrapping, the ellipsis trimming makes DrawCaption shorten the caption itself so that
    // it fits on one line.
    return {RectF(0, 2, w, h), kUnitWorld, 1, 1, kTrimEllipsis, multiLine ? 0 : kFormatNoWrap};
}

void PaintBody(GraphicsObject& g, const PathObject& body, unsigned state, float x, float y, float w, float h) {
    FillGradient(g, body, PointF(x, y), PointF(x, y + h - 1), 0x00FFFFFF, 0x3C808080);
    PathObject gloss;
    // The gloss covers the top half. Its width and height are truncated to whole pixels: w = 75.5
    // gives 74, and h = 23 gives 11.
    if (gloss.Create() && AddTopRoundedRectangle(gloss, x, y, static_cast<float>(static_cast<int>(w - 1)),
                                                 static_cast<float>(static_cast<int>(h) / 2), 5)) {
        FillGradient(g, gloss, PointF(x, y), PointF(x, y + h / 2), 0x32FFFFFF, 0x0AFFFFFF);
    }
    // Hot takes precedence over focused, so a hot focused button gets no glow. The pressed overlay
    // below is added whatever the outline.
    if (state & kStateHot) {
        FillGradient(g, body, PointF(x, y), PointF(x, y + h - 1), Accent(60), Accent(10));
        Stroke(g, body, Accent(255));
    } else if (state & kStateFocused) {
        DrawGlowOutline(g, body, 3, kFocusGlow, 120);
        Stroke(g, body, 0x46000000);
    } else {
        Stroke(g, body, 0x78000000);
    }
    if (state & kStatePressed) {
        FillGradient(g, RoundedPath(x + 2, y + 2, w - 3, h - 3, 5), PointF(2, 2), PointF(2, h - 2), Accent(60),
                     0x64FFFFFF);
    }
}

}  // namespace

void PaintPushButton(HWND window, HDC dc, unsigned state, const RECT& rect) {
    ButtonEntry* entry = ButtonOf(window);
    if (!entry) return;
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    std::vector<std::uint32_t> print = ButtonLookPrint(window, *entry, state, rect);
    if (const HDC kept = entry->look.Matching(print)) {
        BitBlt(dc, 0, 0, width, height, kept, 0, 0, SRCCOPY);
        return;
    }
    SnapshotCanvas canvas(window, width, height);
    if (!canvas.Ready()) return;
    GraphicsObject& g = canvas.Graphics();
    g.SetSmoothingMode(kSmoothingNone);
    const auto x = static_cast<float>(rect.left), y = static_cast<float>(rect.top);
    const auto w = static_cast<float>(width), h = static_cast<float>(height);

    // One body path is shared by the base fill, the gradients and the outlines, so they all line
    // up exactly.
    const PathObject body = RoundedPath(x, y, w - 1, h - 1, 5);
    FillSolid(g, body, 0x78FFFFFF);
    // A disabled button skips the body layers, but its caption is still drawn over the grey
    // ground.
    if (state & kStateDisabled) {
        FillDisabledGround(g, x, y, w, h);
    } else {
        PaintBody(g, body, state, x, y, w, h);
    }
    DrawCaption(g, window, *entry, CaptionIn(window, w, h));
    canvas.Present(dc);
    entry->look.Keep(canvas.Dc(), width, height, std::move(print));
}

}  // namespace lumbra
