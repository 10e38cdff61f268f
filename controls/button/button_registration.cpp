/*
 * Registers a skinned window's button children. Each control is checked against the skin setting
 * and ClassifyButton. Register then appends a new element to the owner record and subclasses the
 * control with ButtonWindowProc under its 1-based number. Push buttons also become owner-drawn,
 * while check boxes and radio buttons keep their checked state and parent. Every registered button
 * takes the control's font last.
 */
#include "controls/button/button_registration.h"

#include "controls/button/button_classification.h"
#include "controls/button/button_entry.h"
#include "controls/button/button_window_proc.h"
#include "controls/common/control_font.h"
#include "skin/child_windows.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/window_text.h"

#include <memory>
#include <string>

namespace lumbra {
namespace {

// Appends the element and hands the control to ButtonWindowProc.
ButtonEntry* Register(int skinIndex, HWND control, int kind) {
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    // nullptr for a missing record or an already registered control, so a child seen twice gets
    // one element.
    if (!record || FindButtonEntry(skinIndex, control) != 0) return nullptr;
    auto built = std::make_unique<ButtonEntry>();
    built->window = control;
    built->kind = kind;
    built->caption = WindowTextOf(control);
    ButtonEntry& entry = record->buttons.Append(std::move(built));
    // Size() right after Append is the new element's 1-based number, as FindButtonEntry counts.
    SubclassControl(entry, &ButtonWindowProc, record->buttons.Size(), skinIndex);
    return &entry;
}

}  // namespace

// A control without a usable font still shows its caption.
void TakeButtonFont(ButtonEntry& entry, HWND control) {
    const ControlFont font = ReadControlFont(control);
    // Falls back to a fixed face and a 12-pixel size when the control reports no face or a zero
    // size.
    entry.fontFace = font.face.empty() ? L"宋体" : font.face;
    entry.fontSize = font.size == 0 ? 12 : font.size;
    entry.fontStyle = font.style;
}

void RegisterPushButton(int skinIndex, HWND control) {
    if (!Skin().skinChildControls) return;
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    if (ClassifyButton(style) != ButtonClass::kPushButton) return;
    ButtonEntry* entry = Register(skinIndex, control, kPushButton);
    if (!entry) return;
    // Set only after registration succeeds, so a control Register refuses keeps its own drawing.
    SetWindowLongPtrW(control, GWL_STYLE, style | BS_OWNERDRAW);
    TakeButtonFont(*entry, control);
}

void RegisterCheckOrRadioButton(int skinIndex, HWND control) {
    if (!Skin().skinChildControls) return;
    const ButtonClass kind = ClassifyButton(GetWindowLongPtrW(control, GWL_STYLE));
    if (kind != ButtonClass::kCheckBox && kind != ButtonClass::kRadioButton) return;
    const bool checked = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    ButtonEntry* entry = Register(skinIndex, control, kind == ButtonClass::kCheckBox ? kCheckBox : kRadioButton);
    if (!entry) return;
    entry->checkedAtRegistration = checked;
    entry->ownerWindow = GetParent(control);
    TakeButtonFont(*entry, control);
}

}  // namespace lumbra
