#include "controls/common/inner_edit_colour.h"

#include "controls/common/overlaid_bitmap.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

namespace lumbra {

std::optional<LRESULT> AnswerInnerEditColour(HWND owner, HDC dc, HWND edit) {
    SkinWindowRecord* record = TheSkinTable().At(NumberProperty(owner, kPropOwnerIndex));
    if (!Skin().controlOverlayEnabled || !record || !edit) return std::nullopt;
    const HBITMAP bitmap = MakeOverlaidBitmap(edit);
    const HBRUSH brush = bitmap ? CreatePatternBrush(bitmap) : nullptr;
    if (!brush) {
        if (bitmap) DeleteObject(bitmap);
        return std::nullopt;
    }
    SetTextColor(dc, static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(GetPropW(edit, kPropTextColour))));
    SetBkMode(dc, TRANSPARENT);
    record->controlBackgrounds.Hand(edit, brush, bitmap);
    return reinterpret_cast<LRESULT>(brush);
}

}  // namespace lumbra
