#include "skin/control_colour_answers.h"

#include "skin/apply_window_skin.h"
#include "skin/control_skin_hooks.h"
#include "skin/skin_settings.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <utility>
#include <vector>

namespace lumbra {
namespace {

thread_local COLORREF tListGroundKey = RGB(0xFF, 0x00, 0xFF);

void PrepareTransparentText(HDC dc, HWND control) {
    SetTextColor(dc, static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(EngineProperty(control, kPropTextColour))));
    SetBkMode(dc, TRANSPARENT);
}

// Edits and statics: a pattern brush of the control's background.
std::optional<LRESULT> AnswerWithBackground(SkinWindowRecord& record, HDC dc, HWND control) {
    const ControlSkinHooks& hooks = TheControlSkinHooks();
    if (!hooks.controlBackgroundBitmap) return std::nullopt;
    auto fingerprint = hooks.controlBackgroundFingerprint ? hooks.controlBackgroundFingerprint(control)
                                                          : std::vector<std::uint32_t>{};
    const HBRUSH brush = record.controlBackgrounds.BrushFor(control, std::move(fingerprint), hooks.controlBackgroundBitmap);
    if (!brush) return std::nullopt;
    PrepareTransparentText(dc, control);
    return reinterpret_cast<LRESULT>(brush);
}

// List boxes and buttons draw their own background: no brush at all.
LRESULT AnswerWithNullBrush(SkinWindowRecord& record, HDC dc, HWND control) {
    PrepareTransparentText(dc, control);
    record.controlBackgrounds.HandNullBrush(control);
    return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
}

// A list box, or the list that a simple combo box shows inside itself; a drop-down list is a
// pop-up with nothing of the window behind it.
bool IsPlainListBox(HWND control) {
    const LONG_PTR ownerDrawn = LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE;
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    const std::wstring name = ClassNameOf(control);
    const bool listBox = name == L"ListBox" || (name == L"ComboLBox" && (style & WS_CHILD));
    return listBox && (style & ownerDrawn) == 0;
}

}  // namespace

COLORREF ListGroundKey() { return tListGroundKey; }

ScopedListGroundKey::ScopedListGroundKey(COLORREF key) : previous_(std::exchange(tListGroundKey, key)) {}

ScopedListGroundKey::~ScopedListGroundKey() { tListGroundKey = previous_; }

std::optional<LRESULT> AnswerControlColour(SkinWindowRecord& record, UINT message, HDC dc, HWND control) {
    const SkinSettings& settings = Skin();
    if (!settings.skinChildControls || !settings.controlOverlayEnabled || !control) return std::nullopt;
    switch (message) {
    case WM_CTLCOLOREDIT:
        // A combo box's edit is painted by the combo box's own skin.
        if (ClassNameOf(GetParent(control)) == L"ComboBox") return std::nullopt;
        return AnswerWithBackground(record, dc, control);
    case WM_CTLCOLORSTATIC:
        return AnswerWithBackground(record, dc, control);
    case WM_CTLCOLORLISTBOX:
        if (!IsPlainListBox(control)) return std::nullopt;
        SetBkColor(dc, ListGroundKey());
        return AnswerWithNullBrush(record, dc, control);
    case WM_CTLCOLORBTN:
        return AnswerWithNullBrush(record, dc, control);
    default:
        return std::nullopt;
    }
}

}  // namespace lumbra
