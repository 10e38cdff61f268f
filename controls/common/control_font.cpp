#include "controls/common/control_font.h"

#include "draw/text_cache.h"

namespace lumbra {
namespace {

constexpr int kBold = 1, kItalic = 2, kUnderline = 4, kStrikeout = 8;

// The font selected into a memory DC, made only when a question needs GDI's realised font: most
// fonts name their em and a face the drawing library knows, and are read from their description.
class RealisedFont {
public:
    explicit RealisedFont(HFONT font) : font_(font) {}
    ~RealisedFont() {
        if (!dc_) return;
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    RealisedFont(const RealisedFont&) = delete;
    RealisedFont& operator=(const RealisedFont&) = delete;

    HDC Dc() {
        if (!dc_ && (dc_ = CreateCompatibleDC(nullptr))) previous_ = SelectObject(dc_, font_);
        return dc_;
    }

private:
    HFONT font_;
    HDC dc_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

// Pixel height of the em as GDI draws the font: a negative height names it, a positive one names
// the cell, whose internal leading lies above the em.
int EmPixels(RealisedFont& realised, const LOGFONTW& description) {
    if (description.lfHeight < 0) return -description.lfHeight;
    TEXTMETRICW metrics{};
    if (!GetTextMetricsW(realised.Dc(), &metrics)) return 0;
    return metrics.tmHeight - metrics.tmInternalLeading;
}

// The named face when the drawing library knows it, else the face GDI realised (a substitute
// such as "MS Shell Dlg" names no font of its own).
std::wstring UsableFace(RealisedFont& realised, const LOGFONTW& description) {
    std::wstring face = description.lfFaceName;
    if (CachedFamily(face)) return face;
    wchar_t name[LF_FACESIZE] = {};
    if (GetTextFaceW(realised.Dc(), LF_FACESIZE, name) == 0) return {};
    face = name;
    return CachedFamily(face) ? face : std::wstring();
}

}  // namespace

ControlFont ReadControlFont(HWND window) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    if (!font) font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    LOGFONTW description{};
    if (GetObjectW(font, sizeof description, &description) == 0) return {};
    RealisedFont realised(font);
    ControlFont result;
    result.face = UsableFace(realised, description);
    if (result.face.empty()) return result;
    result.size = EmPixels(realised, description);
    result.style = (description.lfWeight >= FW_SEMIBOLD ? kBold : 0) | (description.lfItalic ? kItalic : 0) |
                   (description.lfUnderline ? kUnderline : 0) | (description.lfStrikeOut ? kStrikeout : 0);
    return result;
}

}  // namespace lumbra
