#include "controls/container/container_registration.h"

#include "controls/container/container_window_proc.h"
#include "controls/common/control_font.h"
#include "controls/container/container_painter.h"
#include "controls/common/replaced_procedure.h"
#include "skin/apply_window_skin.h"
#include "skin/child_registration.h"
#include "skin/skin_table.h"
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

void Subclass(HWND window, ContainerElement& entry, int owner, int position) {
    entry.needsFullPaint = true;
    SubclassControl(entry, &ContainerWindowProc, position, owner);
    if (const HWND host = TabHostAbove(window)) SetPropW(window, kPropTabHost, host);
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
    const int owner = FindOwnerSkinIndex(window);
    SkinWindowRecord* record = TheSkinTable().At(owner);
    if (!record) return 0;
    if (const int existing = FindContainerIndex(owner, window)) return existing;

    ContainerElement entry;
    entry.window = window;
    entry.fillColour = fillColour;
    entry.fillAlpha = fillAlpha.value_or(255);
    entry.outlined = outlined.value_or(false);
    entry.fillsChildren = fillsChildren.value_or(true);
    const bool groupBox = IsGroupBox(window);
    if (groupBox || ClassNameOf(window) == WC_TABCONTROLW || IsTextPanel(window)) {
        entry.groupBoxStyle = groupBox;
        TakeFont(entry, window);
    }
    record->containers.push_back(std::move(entry));
    const int position = static_cast<int>(record->containers.size());

    RegisterChildControls(owner, window);
    // Looked up again: a toolbar among the children may have registered a container of its own.
    Subclass(window, record->containers[static_cast<size_t>(position - 1)], owner, position);
    return position;
}

}  // namespace lumbra
