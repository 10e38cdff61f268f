/*
 * Finds and registers skinned toolbars. RegisterToolbar appends a ToolbarEntry to the owning
 * record's toolbars and swaps the toolbar's window procedure for ToolbarWindowProc. It stores the
 * replaced procedure, the toolbar's number in the list and the owner's skin index as window
 * properties. ToolbarOf reads those two numbers back to find the entry again. A toolbar that has
 * child windows is also registered as a container.
 */
#include "controls/container/toolbar_registration.h"

#include "controls/container/container_registration.h"
#include "controls/common/control_font.h"
#include "controls/container/toolbar_entry.h"
#include "controls/container/toolbar_window_proc.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <memory>

namespace lumbra {

ToolbarEntry* ToolbarOf(HWND toolbar) {
    const SkinWindowRecord* record = TheSkinTable().OwnerRecordOf(toolbar, kPropToolbarOwner);
    if (!record) return nullptr;
    // The stored number only points into the list; checking the entry's window makes a mismatched
    // number give nullptr rather than another toolbar's entry.
    auto* entry = dynamic_cast<ToolbarEntry*>(record->toolbars.At(NumberProperty(toolbar, kPropToolbarIndex)));
    return entry && entry->window == toolbar ? entry : nullptr;
}

void RegisterToolbar(int skinIndex, HWND toolbar) {
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    // A second subclassing would make the toolbar's procedure call itself.
    if (!record || !Skin().skinChildControls || record->toolbars.Find(toolbar) != 0) return;
    auto built = std::make_unique<ToolbarEntry>();
    built->window = toolbar;
    const ControlFont font = ReadControlFont(toolbar);
    // An empty face falls back to a fixed face, and a zero size keeps the entry's default
    // fontSize.
    built->fontFace = font.face.empty() ? L"宋体" : font.face;
    if (font.size != 0) built->fontSize = font.size;
    built->fontStyle = font.style;
    ToolbarEntry& entry = record->toolbars.Append(std::move(built));
    // SetWindowLongPtrW returns the procedure being replaced. It is kept both in the entry and as
    // a property, so CallReplaced can still reach it for a window whose entry ToolbarOf no longer
    // finds.
    entry.oldWindowProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(toolbar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ToolbarWindowProc)));
    SetEngineProperty(toolbar, kPropToolbarOldProc, reinterpret_cast<HANDLE>(entry.oldWindowProc));
    // The list's size right after the append is the number At is later given to find this entry.
    SetNumberProperty(toolbar, kPropToolbarIndex, record->toolbars.Size());
    SetNumberProperty(toolbar, kPropToolbarOwner, skinIndex);
    if (GetWindow(toolbar, GW_CHILD)) RegisterContainer(toolbar, false, 0, 0, false);
}

}  // namespace lumbra
