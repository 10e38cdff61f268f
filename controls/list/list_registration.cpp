#include "controls/list/list_registration.h"

#include "controls/common/control_font.h"
#include "controls/list/address_fields.h"
#include "controls/list/header_window_proc.h"
#include "controls/list/list_entry.h"
#include "controls/list/list_window_proc.h"
#include "skin/apply_window_skin.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"

#include <commctrl.h>

#include <memory>

namespace lumbra {
namespace {

// The tree's background colour until its first paint lays one near the window's background; its
// painting treats it as transparent.
constexpr COLORREF kTreeTransparentKey = RGB(0xFF, 0x00, 0xFF);
// A list view with this style bit (sorted ascending) keeps its own look; its header is skinned.
constexpr LONG_PTR kUnskinnedListViewStyle = 0x10;

bool SameClass(const std::wstring& name, const wchar_t* className) { return lstrcmpiW(name.c_str(), className) == 0; }

// A combo box's list counts only while it is the box's own child: a drop-down list is a popup.
bool IsChildListOfComboBox(HWND list) {
    const HWND parent = GetAncestor(list, GA_PARENT);
    return parent && SameClass(ClassNameOf(parent), WC_COMBOBOXW);
}

ListClass Classify(HWND control) {
    const std::wstring name = ClassNameOf(control);
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    if (SameClass(name, WC_LISTBOXW)) return ListClass::kListBox;
    if (SameClass(name, L"ComboLBox")) {
        return IsChildListOfComboBox(control) && !(style & LBS_OWNERDRAWFIXED) ? ListClass::kComboList
                                                                             : ListClass::kNone;
    }
    if (SameClass(name, WC_LISTVIEWW)) return style & kUnskinnedListViewStyle ? ListClass::kNone : ListClass::kListView;
    if (SameClass(name, WC_TREEVIEWW)) return ListClass::kTreeView;
    if (SameClass(name, WC_IPADDRESSW) || SameClass(name, DATETIMEPICK_CLASSW)) return ListClass::kPicker;
    return ListClass::kNone;
}

bool AlreadyRegistered(const SkinWindowRecord& record, HWND control) {
    return record.lists.Find(control) != 0 || record.headers.Find(control) != 0;
}

void CreateOverlays(ListEntry& entry) {
    const LONG_PTR style = GetWindowLongPtrW(entry.window, GWL_STYLE);
    const bool visible = (style & WS_VISIBLE) != 0;
    entry.verticalOverlay = CreateScrollOverlay(entry.window, ScrollBarSide::kVertical, visible && (style & WS_VSCROLL));
    entry.horizontalOverlay =
        CreateScrollOverlay(entry.window, ScrollBarSide::kHorizontal, visible && (style & WS_HSCROLL));
}

void PrepareBackground(HWND control, ListClass kind) {
    if (!Skin().controlOverlayEnabled) return;
    if (kind == ListClass::kListView) SendMessageW(control, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(CLR_NONE));
    if (kind == ListClass::kTreeView) SendMessageW(control, TVM_SETBKCOLOR, 0, static_cast<LPARAM>(kTreeTransparentKey));
}

}  // namespace

void RegisterListControl(int skinIndex, HWND control) {
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!Skin().skinChildControls || !record || !control || AlreadyRegistered(*record, control)) return;
    const ListClass kind = Classify(control);
    if (kind == ListClass::kNone) return;
    PrepareBackground(control, kind);
    auto built = std::make_unique<ListEntry>();
    built->window = control;
    built->kind = kind;
    ListEntry& entry = record->lists.Append(std::move(built));
    if (kind != ListClass::kPicker) CreateOverlays(entry);
    SubclassControl(entry, &ListWindowProc, record->lists.Size(), skinIndex);
    if (SameClass(ClassNameOf(control), WC_IPADDRESSW)) entry.fields = TakeOverFields(control);
}

// Every header reads its font, stand-alone ones too, and one without a usable font gets the
// skin's own, so that item texts always show.
void RegisterHeader(int skinIndex, HWND header) {
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!Skin().skinChildControls || !record || !header || !SameClass(ClassNameOf(header), WC_HEADERW) ||
        AlreadyRegistered(*record, header)) {
        return;
    }
    auto built = std::make_unique<HeaderEntry>();
    built->window = header;
    built->hasButtons = (GetWindowLongPtrW(header, GWL_STYLE) & HDS_BUTTONS) != 0;
    const ControlFont font = ReadControlFont(header);
    built->fontFace = font.face.empty() ? L"宋体" : font.face;
    built->fontSize = font.size == 0 ? 12 : font.size;
    built->fontStyle = font.style;
    HeaderEntry& entry = record->headers.Append(std::move(built));
    SubclassControl(entry, &HeaderWindowProc, record->headers.Size(), skinIndex);
}

}  // namespace lumbra
