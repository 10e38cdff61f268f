/*
 * Draws a registered up-down control as two rounded buttons over a white rounded base, and reports
 * which half a point lies in. PaintUpDown takes hot, pressed and the point from its arguments or
 * else from the entry, and lights at most one half, chosen by PartAt. Each half gets a gradient,
 * its arrow picture and an outline on an anti-aliased SnapshotCanvas, which is then copied to the
 * whole-window DC. UpDownPartAt uses the same PartAt, so hit-testing and lighting always agree.
 */
#include "controls/common/arrow_pictures.h"
#include "controls/common/paint_layers.h"
#include "controls/common/plain_colours.h"
#include "controls/range/range_entries.h"
#include "controls/range/range_painters.h"
#include "controls/common/snapshot_canvas.h"
#include "draw/gdi_handles.h"
#include "skin/kept_picture.h"
#include "skin/window_size.h"

#include <span>

namespace lumbra {
namespace {

constexpr int kSmoothingAntiAlias = 4;
constexpr int kCompositingHighQuality = 2;

int PartAt(const UpDownEntry& entry, SIZE size, LPARAM point) {
    // The coordinates are read as signed 16-bit values, so a point left of or above the control
    // comes out negative and falls in the first half.
    const auto x = static_cast<short>(LOWORD(point)), y = static_cast<short>(HIWORD(point));
    // A point exactly on the midpoint belongs to the first half. In a control 20 tall, y 10 gives
    // 0 and y 11 gives 1.
    return entry.horizontal ? (x > size.cx / 2 ? 1 : 0) : (y > size.cy / 2 ? 1 : 0);
}

struct Button {
    RectF shape;
    PointF from, to;
    std::span<const std::uint8_t> (*picture)();
    bool first;
};

// The two halves, first (up or left) and second (down or right).
void LayOutButtons(const UpDownEntry& entry, SIZE size, Button (&buttons)[2]) {
    const int w = size.cx, h = size.cy;
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    if (entry.horizontal) {
        // Each button is the rounded-down half less 1. Example: width 31 gives buttons at 0 and
        // 15, each 14 wide, which leaves column 30 outside both.
        const int half = w / 2;
        const auto fhalf = static_cast<float>(half);
        buttons[0] = {RectF(0, 0, fhalf - 1, fh - 1), PointF(0, 0), PointF(fhalf - 1, 0), ArrowLeftPicture, true};
        buttons[1] = {RectF(fhalf, 0, fhalf - 1, fh - 1), PointF(fhalf - 1, 0), PointF(fw, 0), ArrowRightPicture, false};
    } else {
        const int half = h / 2;
        const auto fhalf = static_cast<float>(half);
        buttons[0] = {RectF(0, 0, fw - 1, fhalf - 1), PointF(0, 0), PointF(0, fhalf - 1), ArrowUpPicture, true};
        buttons[1] = {RectF(0, fhalf, fw - 1, fhalf - 1), PointF(0, fhalf), PointF(0, fh), ArrowDownPicture, false};
    }
}

// The arrow at its own size, centred in its half on whole pixels so that it stays sharp.
void DrawArrow(GraphicsObject& g, const Button& button, const UpDownEntry& entry, SIZE size) {
    const KeptPicture arrow(button.picture());
    if (!arrow.Ready()) return;
    const int pw = arrow.Width(), ph = arrow.Height();
    int x = 0, y = 0;
    if (entry.horizontal) {
        const int half = size.cx / 2;
        // Integer division keeps the picture on whole pixels. In a vertical control 30 tall with a
        // 7-high arrow, the second arrow goes to y 15 + (15 − 7)/2 = 19.
        x = (button.first ? 0 : half) + (half - pw) / 2;
        y = (size.cy - ph) / 2;
    } else {
        const int half = size.cy / 2;
        x = (size.cx - pw) / 2;
        y = (button.first ? 0 : half) + (half - ph) / 2;
    }
    g.DrawImageRect(arrow.Picture(), static_cast<float>(x), static_cast<float>(y), static_cast<float>(pw), static_cast<float>(ph));
}

void PaintButton(GraphicsObject& g, const Button& button, const UpDownEntry& entry, SIZE size, bool lit, bool pressed) {
    const PathObject shape = RoundedPath(button.shape.X, button.shape.Y, button.shape.Width, button.shape.Height, 3);
    if (lit) {
        // A press reverses the lit gradient, running accent to white instead of white to accent.
        FillGradient(g, shape, button.from, button.to, pressed ? Accent(100) : White(100),
                     pressed ? White(150) : Accent(150));
    } else {
        // Unlit, only the upper button of a vertical control starts brighter, at white 60 against
        // 20.
        const bool upper = button.first && !entry.horizontal;
        FillGradient(g, shape, button.from, button.to, White(upper ? 60 : 20), Accent(100));
    }
    // The arrow goes on before the outline, so the stroke stays on top of it.
    DrawArrow(g, button, entry, size);
    Stroke(g, shape, lit ? Accent(200) : Black(100));
}

}  // namespace

int UpDownPartAt(int owner, int position, LPARAM point) {
    const UpDownEntry* entry = UpDownAt(owner, position);
    // Without an entry, the answer is the first half, 0.
    return entry ? PartAt(*entry, WindowSizeOf(entry->window), point) : 0;
}

void PaintUpDown(int owner, int position, std::optional<bool> hot, std::optional<bool> pressed,
                 std::optional<LPARAM> point) {
    const UpDownEntry* entry = UpDownAt(owner, position);
    if (!entry) return;
    const HWND window = entry->window;
    const SIZE size = WindowSizeOf(window);
    SnapshotCanvas canvas(window, size.cx, size.cy);
    if (!canvas.Ready()) return;
    GraphicsObject& g = canvas.Graphics();
    g.SetSmoothingMode(kSmoothingAntiAlias);
    g.SetCompositingQuality(kCompositingHighQuality);

    const bool isHot = hot.value_or(entry->hot), isPressed = pressed.value_or(entry->pressed);
    // Only the mouse lights a button up; a press shows in the colours of the lit one.
    const int litPart = isHot ? PartAt(*entry, size, point.value_or(entry->lastPoint)) : -1;
    // The base fills the whole control before the buttons, so it shows in the gaps between and
    // around them.
    FillSolid(g, RoundedPath(0, 0, static_cast<float>(size.cx - 1), static_cast<float>(size.cy - 1), 3), White(160));
    Button buttons[2];
    LayOutButtons(*entry, size, buttons);
    // isPressed is passed to both halves but changes only the lit one's colours. When the control
    // is not hot, litPart is -1 and no half is lit.
    for (int part = 0; part < 2; ++part) PaintButton(g, buttons[part], *entry, size, part == litPart, isPressed);

    WholeWindowDC dc(window);
    canvas.Present(dc.Get());
}

}  // namespace lumbra
