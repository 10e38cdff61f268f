#include "controls/container/container_registration.h"

#include "controls/container/container_window_proc.h"
#include "controls/common/control_font.h"
#include "controls/container/container_painter.h"
#include "skin/apply_window_skin.h"
#include "skin/child_registration.h"
#include "skin/child_windows.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_table.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <commctrl.h>

namespace lumbra {
namespace {

// The nearest ancestor of the container that hosts a painted tab page, or none.
HWND TabHostAbove(HWND container) {
    for (HWND parent = GetParent(container); parent; parent = GetParent(parent)) {
        if (NumberProperty(parent, kPropTabHostsPage) == 1) return parent;
    }
    return nullptr;
}

// Group boxes, tab controls and text panels draw their captions in their own font. A font the drawing library
// cannot use falls back to the program's face, so that the caption still shows.
void TakeFont(ContainerElement& entry, HWND window) {
    const ControlFont font = ReadControlFont(window);
    entry.fontFace = font.face.empty() ? L"宋体" : font.face;
    entry.fontSize = font.size == 0 ? 12 : font.size;
    entry.fontStyle = font.style;
}

// A tab control's pages are windows of their own between it and their controls: every direct
// child the walk did not take as a control is a page, and its controls are registered too.
void RegisterPageControls(int owner, HWND tabControl) {
    ForEachChild(tabControl, nullptr, [&](HWND child) {
        if (!EngineProperty(child, kPropOldWindowProc)) RegisterChildControls(owner, child);
    });
}

void Subclass(HWND window, ContainerElement& entry, int owner, int position) {
    entry.needsFullPaint = true;
    SubclassControl(entry, &ContainerWindowProc, position, owner);
    if (const HWND host = TabHostAbove(window)) SetEngineProperty(window, kPropTabHost, host);
}

}  // namespace

bool IsGroupBox(HWND window) {
    // The type is the low four bits: a radio button (4) or three-state box (5, 6) shares the
    // group box's bit of value 4 without being one.
    return lstrcmpiW(ClassNameOf(window).c_str(), WC_BUTTONW) == 0 &&
           (GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

ContainerElement* ContainerAt(int owner, int position) {
    SkinWindowRecord* record = TheSkinTable().At(owner);
    if (!record || position < 1 || position > static_cast<int>(record->containers.size())) return nullptr;
    return &record->containers[static_cast<size_t>(position - 1)];
}

int RegisterContainer(HWND window, std::optional<bool> fillsChildren, COLORREF fillColour,
                      std::optional<BYTE> fillAlpha, std::optional<bool> outlined) {
    if (!IsWindow(window)) return 0;
    const SkinTable::NumbersHeld held;  // the owner's number goes to the container's controls
    const int owner = FindOwnerSkinIndex(window);
    SkinWindowRecord* record = TheSkinTable().At(owner);
    if (!record) return 0;
    if (const int existing = FindContainerIndex(owner, window)) return existing;

    ContainerElement& entry = record->containers.emplace_back();
    entry.window = window;
    entry.fillColour = fillColour;
    entry.fillAlpha = fillAlpha.value_or(255);
    entry.outlined = outlined.value_or(false);
    entry.fillsChildren = fillsChildren.value_or(true);
    const bool groupBox = IsGroupBox(window);
    const bool tabControl = ClassNameOf(window) == WC_TABCONTROLW;
    if (groupBox || tabControl || IsTextPanel(window)) {
        entry.groupBoxStyle = groupBox;
        TakeFont(entry, window);
    }
    const int position = static_cast<int>(record->containers.size());

    RegisterChildControls(owner, window);
    if (tabControl) RegisterPageControls(owner, window);
    Subclass(window, entry, owner, position);
    return position;
}

}  // namespace lumbra
