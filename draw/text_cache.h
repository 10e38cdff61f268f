#pragma once
// Fonts, font families, string formats and a measuring surface kept per thread. Creating them costs more than drawing
// a caption with them, and the drawing library's objects must not cross threads: a worker's
// message box paints with its own. The cache owns what it hands out; callers never keep the
// pointers beyond the paint.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lumbra {

class BitmapObject;
class FontFamilyObject;
class FontObject;
class GraphicsObject;
class StringFormatObject;

// How a format lays text out; trimming 1 (by character) is the library's own default.
struct TextFormat {
    int flags = 0;
    int alignment = 0;
    int lineAlignment = 0;
    int trimming = 1;
    auto operator<=>(const TextFormat&) const = default;
};

// null when the face is not installed.
const FontFamilyObject* CachedFamily(const std::wstring& face);
// null when the face is not installed or the font cannot be made.
const FontObject* CachedFont(const std::wstring& face, float size, int style, int unit);
// null only when the library refuses to make a format.
const StringFormatObject* CachedFormat(const TextFormat& layout);

// A graphics on a one-pixel picture, for measuring text; null when it cannot be made.
const GraphicsObject* MeasuringGraphics();

// A picture made by make once and kept on this thread under key, such as the glow under a text,
// which costs several drawings of the text and two resamplings; null when make fails. The least
// recently used pictures go when the kept ones pass a few dozen or a few megabytes. Keys name
// fonts and formats of this cache by address: those live as long as the pictures.
const BitmapObject* KeptLayer(const std::vector<std::uint32_t>& key, const std::function<bool(BitmapObject&)>& make);

// Frees this thread's objects; the drawing session does so before it ends.
void DropThreadTextCache();

}  // namespace lumbra
