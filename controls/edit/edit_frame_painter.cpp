/*
 * Paints an edit's non-client frame and supplies the shared white layer colour. PaintEditFrame
 * clips out the client area and reuses the kept frame picture when its fingerprint matches. The
 * fingerprint covers the background ring, hover, focus, overlay settings and accent. Otherwise it
 * composes a white or translucent layer and one of three outlines over the snapshot, presents the
 * picture and keeps it.
 */
#include "controls/common/paint_layers.h"
#include "controls/edit/edit_entry.h"
#include "controls/edit/edit_painters.h"
#include "controls/common/overlaid_background.h"
#include "controls/common/snapshot_canvas.h"
#include "draw/color_convert.h"
#include "draw/solid_brush_object.h"
#include "controls/common/scoped_snapshot.h"
#include "skin/background_snapshot.h"
#include "skin/skin_settings.h"

#include <utility>
#include <vector>

namespace lumbra {
namespace {

void Outline(GraphicsObject& g, std::uint32_t argb, float x, float y, float width, float height) {
    Stroke(g, RectanglePath(x, y, width, height), argb);
}

// Hot draws three outlines: white and then accent 90 on the outer pixel, and accent 180 one pixel
// in. Focused and plain draw only the outer one. For a 100x20 edit the outer path is 0,0,99,19 and
// the inner one 1,1,97,17.
void DrawFrame(GraphicsObject& g, float w, float h, bool hot, bool focused) {
    if (hot) {
        Outline(g, ColorRefToArgb(0xFFFFFF, 60), 0, 0, w - 1, h - 1);
        Outline(g, Accent(90), 0, 0, w - 1, h - 1);
        Outline(g, Accent(180), 1, 1, w - 3, h - 3);
    } else if (focused) {
        Outline(g, Accent(180), 0, 0, w - 1, h - 1);
    } else {
        Outline(g, ColorRefToArgb(0, 80), 0, 0, w - 1, h - 1);
    }
}

// Everything the frame's look is made of; of the background only the ring the frame shows.
std::vector<std::uint32_t> FramePrint(HWND edit, int width, int height, const RECT& client, bool hot, bool focused) {
    // Only the ring is fingerprinted, so changes behind the client area alone do not make the kept
    // picture unusable.
    std::vector<std::uint32_t> print = RingFingerprint(edit, RECT{0, 0, width, height}, client);
    if (print.empty()) return print;
    const SkinSettings& skin = Skin();
    print.insert(print.end(), {hot, focused, skin.controlOverlayEnabled, static_cast<std::uint32_t>(skin.controlOverlayAlpha),
                               Accent(255)});
    return print;
}

}  // namespace

std::uint32_t WhiteLayer() {
    // The alpha is cast to 8 bits, so only its low byte counts, the same byte the painters test
    // for zero.
    return ColorRefToArgb(0xFFFFFF, static_cast<std::uint8_t>(Skin().controlOverlayAlpha));
}

bool PaintEditFrame(HWND edit, bool hot) {
    EditEntry* entry = EditOf(edit);
    RECT window;
    // False without an entry or rectangle, so the non-client handler lets the platform paint
    // instead.
    if (!entry || !GetWindowRect(edit, &window)) return false;
    const int width = window.right - window.left, height = window.bottom - window.top;
    const RECT client = ClientRectInWindow(edit);
    WholeWindowDC dc(edit);
    if (!dc.Get()) return false;
    // The client area is excluded first, so neither the kept copy nor a new picture overwrites the
    // text.
    ExcludeClipRect(dc.Get(), client.left, client.top, client.right, client.bottom);
    std::vector<std::uint32_t> print = FramePrint(edit, width, height, client, hot, entry->focused);
    if (const HDC kept = entry->frameLook.Matching(print)) {
        BitBlt(dc.Get(), 0, 0, width, height, kept, 0, 0, SRCCOPY);
        return true;
    }
    SnapshotCanvas canvas(edit, width, height);
    if (!canvas.Ready()) return false;
    GraphicsObject& g = canvas.Graphics();
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // Only the ring reaches the screen (the copy leaves the client area out), so the layers need
    // no clip: the drawing library turns a clip into a region on every fill. A layer of alpha 0
    // changes no pixel.
    if (!Skin().controlOverlayEnabled) {
        // Outside overlay mode the layer is opaque white, cleared without a brush.
        g.Clear(0xFFFFFFFF);
    } else if (Skin().controlOverlayAlpha & 0xFF) {
        SolidBrushObject layer;
        if (layer.Create(WhiteLayer())) g.FillRectangle(layer, 0, 0, w, h);
    }
    DrawFrame(g, w, h, hot, entry->focused);
    canvas.Present(dc.Get());
    // Kept only after presenting, with the print moved in.
    entry->frameLook.Keep(canvas.Dc(), width, height, std::move(print));
    return true;
}

}  // namespace lumbra
