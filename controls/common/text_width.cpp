#include "controls/common/text_width.h"

#include "draw/font_object.h"
#include "draw/gdi_handles.h"
#include "draw/graphics_object.h"
#include "draw/string_format_object.h"

#include <cmath>

namespace lumbra {
namespace {

constexpr int kUnitWorld = 0;

}  // namespace

int MeasureTextWidth(const std::wstring& text, const std::wstring& face, int size, int style) {
    const MemoryDC dc(nullptr);
    GraphicsObject graphics;
    FontObject font;
    if (!dc.Get() || !graphics.CreateFromHdc(dc.Get()) ||
        !font.CreateFromNameW(face, static_cast<float>(size), style, kUnitWorld)) {
        return 0;
    }
    RectF bounds{};
    graphics.MeasureStringW(text, font, RectF{}, StringFormatObject{}, bounds);
    return static_cast<int>(std::floor(bounds.Width)) + 1;
}

}  // namespace lumbra
