/*
 * Paints one status cell: a faint white gradient over the cell, its picture at the left and its
 * text after it. With no graphics given, it puts the cell's ground back from the status cache,
 * draws into the back buffer through its own canvas, and copies the cell to the window. With the
 * caller's graphics, it only draws, and nothing reaches the screen here.
 */
#include "draw/color_convert.h"
#include "draw/face_for_text.h"
#include "draw/graphics_object.h"
#include "draw/solid_brush_object.h"
#include "draw/text_cache.h"
#include "skin/dib_canvas.h"
#include "skin/frame_dc.h"
#include "skin/frame_painter.h"
#include "skin/kept_picture.h"
#include "skin/skin_table.h"
#include "skin/vertical_gradient.h"

#include <optional>

namespace lumbra {

void PaintStatusCell(int skinIndex, GraphicsObject* graphics, int cell) {
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    // cell is 0-based here, while HitStatusCell gives 1-based numbers. An index outside the rects,
    // or a window with no back buffer, paints nothing.
    if (!record || !record->back || cell < 0 || cell >= static_cast<int>(record->statusCellRects.size())) return;
    const RECT r = record->statusCellRects[static_cast<size_t>(cell)];  // x, y, width, height
    const StatusCellDef& def = record->statusCells[static_cast<size_t>(cell)];
    const auto x = static_cast<float>(r.left), y = static_cast<float>(r.top);
    const auto w = static_cast<float>(r.right), h = static_cast<float>(r.bottom);

    std::optional<DibCanvas> own;
    GraphicsObject* g = graphics;
    if (!g) {
        // The cache takes a true RECT, so width and height become right and bottom: x 10 and width
        // 50 give right 60.
        RestoreFromStatusCache(skinIndex, RECT{r.left, r.top, r.left + r.right, r.top + r.bottom});
        own.emplace(record->back.Dc());
        if (!own->Ready()) return;
        g = &own->Graphics();
    }
    LinearGradientBrushObject shade;
    // Fills from alpha 60 at the top to alpha 10 at the bottom, and only when the brush could be
    // made.
    if (MakeVerticalGradient(shade, y, y + h, ColorRefToArgb(0xFFFFFF, 60), ColorRefToArgb(0xFFFFFF, 10))) {
        g->FillRectangle(shade, x, y, w, h);
    }
    // Centres a 12-pixel line of text: a cell 20 high puts the text top 4 below the cell's.
    const float textTop = y + (h - 12) / 2;
    RectF textBox(x + 3, textTop, w, h);
    if (const KeptPicture picture(def.picture); picture.Ready()) {
        const int pw = picture.Width(), ph = picture.Height();
        g->DrawImageRectI(picture.Picture(), r.left + 2, r.top + (r.bottom - ph) / 2, pw, ph);
        // The text moves right of the picture by its width plus 5: a 16-wide picture in a cell at
        // x 100 puts the text at 121, and the box narrows by 21.
        textBox = RectF(x + static_cast<float>(pw) + 5, textTop, w - static_cast<float>(pw) - 5, h);
    }
    const FontObject* font =
        def.text.empty() ? nullptr
                         : FontForText(record->statusFont, static_cast<float>(record->statusFontSize), 0, 0, def.text);
    const StringFormatObject* format = CachedFormat({});
    SolidBrushObject ink;
    if (font && format && ink.Create(ColorRefToArgb(def.textColour))) g->DrawStringW(def.text, *font, ink, textBox, *format);
    // Only when the cell painted itself: the canvas is ended before the cell's width × height is
    // copied from the back buffer.
    if (!graphics) {
        own.reset();
        FrameDC screen(record->window, nullptr);
        BitBlt(screen.Get(), r.left, r.top, r.right, r.bottom, record->back.Dc(), r.left, r.top, SRCCOPY);
    }
}

}  // namespace lumbra
