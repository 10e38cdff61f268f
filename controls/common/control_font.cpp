#include "controls/common/control_font.h"

#include "draw/font_family_object.h"
#include "draw/font_object.h"
#include "draw/gdi_handles.h"

namespace lumbra {

ControlFont ReadControlFont(HWND window) {
    const auto given = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    WindowDC dc(window);
    FontObject font;
    LOGFONTW description{};
    if (given && GetObjectW(given, sizeof description, &description) != 0) {
        font.CreateFromLogFontW(dc.Get(), description);
    } else {
        font.CreateFromHdc(dc.Get());
    }
    ControlFont result;
    FontFamilyObject family;
    if (!font.GetNativeHandle() || !font.GetFamily(family)) return result;
    result.face = family.GetFamilyNameW();
    result.size = static_cast<int>(font.GetSize());
    result.style = font.GetStyle();
    return result;
}

}  // namespace lumbra
