/*
 * Answers WM_CTLCOLOREDIT for an edit inside a registered control. It takes a brush from the owner
 * record's background cache, sets the edit's mirrored text colour and a transparent background,
 * and returns the brush as the answer.
 */
#include "controls/common/inner_edit_colour.h"

#include "controls/common/overlaid_bitmap.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

namespace lumbra {

std::optional<LRESULT> AnswerInnerEditColour(HWND owner, HDC dc, HWND edit) {
    SkinWindowRecord* record = TheSkinTable().OwnerRecordOf(owner, kPropOwnerIndex);
    // In every case of nullopt, the owner's own procedure answers instead.
    if (!Skin().controlOverlayEnabled || !record || !edit) return std::nullopt;
    // The brush is kept while what lies behind the edit is unchanged.
    const HBRUSH brush = record->controlBackgrounds.BrushFor(edit, OverlaidFingerprint(edit), MakeOverlaidBitmap);
    if (!brush) return std::nullopt;
    // The text colour is kept as the value of an engine property, cast back from its pointer form.
    SetTextColor(dc, static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(EngineProperty(edit, kPropTextColour))));
    // A transparent background lets the brush show behind each glyph.
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(brush);
}

}  // namespace lumbra
