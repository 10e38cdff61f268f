/*
 * Registers the edit and combo-box children of a skinned window. Each is appended to its record's
 * list, subclassed with the skin's procedure and given the owner and index properties its
 * procedure finds it by. A combo box first gets its selection as window text. In translucent mode
 * its edit child is registered as an edit; otherwise only a hover hook is placed on it.
 */
#include "controls/edit/edit_registration.h"

#include "controls/edit/combo_edit_hover.h"
#include "controls/edit/combo_window_proc.h"
#include "controls/edit/edit_entry.h"
#include "controls/edit/edit_window_proc.h"
#include "skin/child_windows.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <memory>
#include <string>

namespace lumbra {
namespace {

// A control that has the procedure already keeps the one it replaced the first time: registered
// again, it must not call itself.
void Subclass(ControlElement& element, WNDPROC procedure, int number, int skinIndex) {
    // When the current procedure differs, SubclassControl does the full swap. When it is already
    // this one, only the indexes are refreshed and the first replaced procedure is read back from
    // its property, so CallReplaced never reaches the skin's own procedure.
    if (GetWindowLongPtrW(element.window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(procedure)) {
        SubclassControl(element, procedure, number, skinIndex);
        return;
    }
    SetNumberProperty(element.window, kPropSkinIndex, number);
    SetNumberProperty(element.window, kPropOwnerIndex, skinIndex);
    element.oldWindowProc = reinterpret_cast<WNDPROC>(EngineProperty(element.window, kPropOldWindowProc));
}

EditEntry& AppendEdit(SkinWindowRecord& record, int skinIndex, std::unique_ptr<EditEntry> built) {
    EditEntry& entry = record.edits.Append(std::move(built));
    // The list's size after the append is the number the element is found by.
    Subclass(entry, &EditWindowProc, record.edits.Size(), skinIndex);
    // Black text where the parent answers the control-colour message.
    SetEngineProperty(entry.window, kPropTextColour, nullptr);
    return entry;
}

// The skin paints a drop-down list's window text: make it the current selection's.
void ShowSelectionAsText(HWND comboBox) {
    const LRESULT selection = SendMessageW(comboBox, CB_GETCURSEL, 0, 0);
    // CB_ERR (-1) when nothing is selected: the window text is left as it is.
    if (selection < 0) return;
    const LRESULT length = SendMessageW(comboBox, CB_GETLBTEXTLEN, static_cast<WPARAM>(selection), 0);
    if (length < 0) return;
    // The length counts no terminator, so one more character is allocated for the one CB_GETLBTEXT
    // writes; a 3-letter item needs a buffer of 4.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(comboBox, CB_GETLBTEXT, static_cast<WPARAM>(selection), reinterpret_cast<LPARAM>(text.data()));
    SendMessageW(comboBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace

void RegisterEdit(int skinIndex, HWND edit) {
    if (!Skin().skinChildControls) return;
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    // Find gives 0 when the edit is absent, so an edit already listed is not appended again.
    if (!record || record->edits.Find(edit) != 0) return;
    auto built = std::make_unique<EditEntry>();
    built->window = edit;
    const LONG_PTR style = GetWindowLongPtrW(edit, GWL_STYLE);
    const bool visible = (style & WS_VISIBLE) != 0;
    // visible tells each overlay whether to start out shown, following the edit's own WS_VISIBLE.
    if (style & WS_VSCROLL) built->verticalOverlay = CreateScrollOverlay(edit, ScrollBarSide::kVertical, visible);
    if (style & WS_HSCROLL) built->horizontalOverlay = CreateScrollOverlay(edit, ScrollBarSide::kHorizontal, visible);
    AppendEdit(*record, skinIndex, std::move(built));
}

void RegisterComboBox(int skinIndex, HWND comboBox) {
    if (!Skin().skinChildControls) return;
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record) return;
    ShowSelectionAsText(comboBox);
    auto built = std::make_unique<ComboEntry>();
    built->window = comboBox;
    ComboEntry& entry = record->comboBoxes.Append(std::move(built));
    // Subclass points the window's index at the newest element, even when the box was registered
    // before.
    Subclass(entry, &ComboWindowProc, record->comboBoxes.Size(), skinIndex);
    // Outside translucent mode the edit stays unskinned and only its hover is followed; the return
    // skips registering it as an edit.
    if (!Skin().controlOverlayEnabled) {
        FollowComboEditHover(comboBox);
        return;
    }
    if (HWND edit = FindWindowExW(comboBox, nullptr, L"Edit", nullptr)) {
        auto child = std::make_unique<EditEntry>();
        child->window = edit;
        AppendEdit(*record, skinIndex, std::move(child));
    }
}

}  // namespace lumbra
