/*
 * Turns a button under a skinned window into a decorated picture button. It finds or creates the
 * button's element in its owner record, stores the picture, layout and caption, and adds or
 * updates the tooltip. It then switches the button to owner drawing and repaints it if shown. Only
 * a newly appended element is subclassed, so a second call for the same button just updates it.
 */
#include "controls/button/button_decoration.h"

#include "controls/button/button_entry.h"
#include "controls/button/button_registration.h"
#include "controls/button/button_window_proc.h"
#include "skin/apply_window_skin.h"
#include "skin/replaced_procedure.h"
#include "skin/shown_repaint.h"
#include "skin/skin_table.h"
#include "skin/window_text.h"

#include <memory>

namespace lumbra {
namespace {

void ShowTip(ButtonEntry& entry, HWND button, const std::wstring& tipText) {
    if (tipText.empty()) return;
    // A prepared tooltip only has its tool's text changed; otherwise one tool covering the whole
    // client area is added.
    if (entry.tooltip.Owner()) {
        entry.tooltip.SetToolText(1, tipText);
        return;
    }
    RECT client{};
    GetClientRect(button, &client);
    entry.tooltip.Prepare(button, false);
    entry.tooltip.AddTool(client, tipText, 1);
}

}  // namespace

bool DecorateButton(HWND button, const ByteBuffer& picture, int pictureBeside, const std::wstring& tipText) {
    const int skinIndex = FindOwnerSkinIndex(button);
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record) return false;
    const int found = FindButtonEntry(skinIndex, button);
    ButtonEntry* entry = ButtonAt(skinIndex, found);
    if (!entry) {
        auto built = std::make_unique<ButtonEntry>();
        built->window = button;
        TakeButtonFont(*built, button);
        entry = &record->buttons.Append(std::move(built));
    }
    entry->kind = kDecoratedButton;
    entry->picture = picture;
    entry->pictureBeside = pictureBeside != 0;
    entry->caption = WindowTextOf(button);
    ShowTip(*entry, button, tipText);
    SetWindowLongPtrW(button, GWL_STYLE, GetWindowLongPtrW(button, GWL_STYLE) | BS_OWNERDRAW);
    // found is 0 only when the element was just appended, and the new size is its 1-based number.
    if (found == 0) SubclassControl(*entry, &ButtonWindowProc, record->buttons.Size(), skinIndex);
    InvalidateIfShown(button);
    return true;
}

}  // namespace lumbra
