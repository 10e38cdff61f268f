#include "controls/button/button_entry.h"
#include "controls/button/button_painters.h"
#include "controls/common/paint_layers.h"
#include "skin/background_snapshot.h"
#include "skin/kept_look.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

namespace lumbra {
namespace {

// The decoration's bytes as one number (FNV-1a): a few microseconds for a tile, where drawing it
// takes a millisecond.
std::uint32_t HashOf(const ByteBuffer& bytes) {
    std::uint32_t hash = 2166136261u;
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
    return hash;
}

}  // namespace

std::vector<std::uint32_t> ButtonLookPrint(HWND window, const ButtonEntry& entry, unsigned state, const RECT& rect) {
    std::vector<std::uint32_t> print =
        BackgroundFingerprint(window, RECT{0, 0, rect.right - rect.left, rect.bottom - rect.top});
    if (print.empty()) return print;
    RECT client{};
    GetClientRect(window, &client);
    const auto u = [](auto value) { return static_cast<std::uint32_t>(value); };
    print.insert(print.end(),
                 {u(entry.kind), state, u(GetWindowLongPtrW(window, GWL_STYLE)), u(entry.fontSize), u(entry.fontStyle),
                  u(reinterpret_cast<UINT_PTR>(EngineProperty(window, kPropTextColour))), Accent(255),
                  u(entry.pictureBeside), u(entry.picture.size()), HashOf(entry.picture)});
    AddToPrint(print, rect);
    AddToPrint(print, client);
    // What the caption can show: a line holds at most a character a pixel, the client at most a
    // line a pixel; the rest counts by its length (a caption as long as the server likes would
    // cost more to print than to draw).
    const size_t shown = static_cast<size_t>(client.right + 1) * static_cast<size_t>(client.bottom > 0 ? client.bottom : 1);
    print.push_back(u(entry.caption.size()));
    AddToPrint(print, entry.caption.substr(0, shown));
    AddToPrint(print, entry.fontFace);
    return print;
}

}  // namespace lumbra
