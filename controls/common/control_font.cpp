#include "controls/common/control_font.h"

#include "draw/gdi_handles.h"
#include "draw/text_cache.h"

namespace lumbra {
namespace {

constexpr int kBold = 1, kItalic = 2, kUnderline = 4, kStrikeout = 8;

// Pixel height of the em as GDI draws the font: a negative height names it, a positive one names
// the cell, whose internal leading lies above the em.
int EmPixels(HDC dc, const LOGFONTW& description) {
    if (description.lfHeight < 0) return -description.lfHeight;
    TEXTMETRICW metrics{};
    if (!GetTextMetricsW(dc, &metrics)) return 0;
    return metrics.tmHeight - metrics.tmInternalLeading;
}

// The named face when the drawing library knows it, else the face GDI realised (a substitute
// such as "MS Shell Dlg" names no font of its own).
std::wstring UsableFace(HDC dc, const LOGFONTW& description) {
    std::wstring face = description.lfFaceName;
    if (CachedFamily(face)) return face;
    wchar_t realised[LF_FACESIZE] = {};
    if (GetTextFaceW(dc, LF_FACESIZE, realised) == 0) return {};
    face = realised;
    return CachedFamily(face) ? face : std::wstring();
}

}  // namespace

ControlFont ReadControlFont(HWND window) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    if (!font) font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    LOGFONTW description{};
    if (GetObjectW(font, sizeof description, &description) == 0) return {};
    ControlFont result;
    const MemoryDC dc(nullptr);
    const ScopedSelection selected(dc.Get(), font);
    result.face = UsableFace(dc.Get(), description);
    if (result.face.empty()) return result;
    result.size = EmPixels(dc.Get(), description);
    result.style = (description.lfWeight >= FW_SEMIBOLD ? kBold : 0) | (description.lfItalic ? kItalic : 0) |
                   (description.lfUnderline ? kUnderline : 0) | (description.lfStrikeOut ? kStrikeout : 0);
    return result;
}

}  // namespace lumbra
