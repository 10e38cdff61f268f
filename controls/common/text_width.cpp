/*
 * Measures text on the shared measuring surface, in world units, with the same cached font that
 * the group-box caption is drawn with.
 */
#include "controls/common/text_width.h"

#include "draw/face_for_text.h"
#include "draw/graphics_object.h"
#include "draw/string_format_object.h"
#include "draw/text_cache.h"

#include <cmath>

namespace lumbra {
namespace {

constexpr int kUnitWorld = 0;

}  // namespace

int MeasureTextWidth(const std::wstring& text, const std::wstring& face, int size, int style) {
    const GraphicsObject* graphics = MeasuringGraphics();
    const FontObject* font = FontForText(face, static_cast<float>(size), style, kUnitWorld, text);
    if (!graphics || !font) return 0;
    RectF bounds{};
    graphics->MeasureStringW(text, *font, RectF{}, StringFormatObject{}, bounds);
    // A measured width of 37.6 gives 38, and exactly 40.0 gives 41.
    return static_cast<int>(std::floor(bounds.Width)) + 1;
}

}  // namespace lumbra
