/*
 * Hands each child control of a skinned window to the registration hook for its class, taken from
 * TheControlSkinHooks. The children are listed once together with their class names, and every
 * hook then picks its own classes from that list, matching names without regard to case. Some
 * controls reach a hook through another control: combo box drop-down lists reach the list hook,
 * and list view headers reach the header hook. Each toolbar gets its image list stored in a window
 * property before its hook runs. Nothing is registered when child-control skinning is off, and a
 * class whose hook is null is skipped.
 */
#include "skin/child_registration.h"

#include "skin/apply_window_skin.h"
#include "skin/child_windows.h"
#include "skin/control_skin_hooks.h"
#include "skin/skin_settings.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace lumbra {
namespace {

struct Child {
    HWND window;
    std::wstring className;
};

// The children listed once, with their classes: each look-up of a window's children is a round
// trip to the window server, and registration goes through them class by class.
using Children = std::vector<Child>;

Children ListChildren(HWND window) {
    Children children;
    ForEachChild(window, nullptr, [&](HWND child) { children.push_back(Child{child, ClassNameOf(child)}); });
    return children;
}

template <typename Each>
void ForEachOfClass(const Children& children, const wchar_t* className, Each each) {
    for (const Child& child : children) {
        // The comparison ignores case, so a class reported as "Button" matches "BUTTON".
        if (CompareStringOrdinal(child.className.c_str(), -1, className, -1, TRUE) == CSTR_EQUAL) each(child.window);
    }
}

void RegisterEach(int skinIndex, const Children& children, const wchar_t* className, RegisterControlHook hook) {
    if (!hook) return;
    ForEachOfClass(children, className, [&](HWND child) { hook(skinIndex, child); });
}

HWND ListOfComboBox(HWND comboBox) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    // The drop-down list is reached through the combo box, not through the child list.
    return GetComboBoxInfo(comboBox, &info) ? info.hwndList : nullptr;
}

void RegisterLists(int skinIndex, const Children& children, RegisterControlHook hook) {
    if (!hook) return;
    RegisterEach(skinIndex, children, L"ListBox", hook);
    ForEachOfClass(children, L"ComboBox", [&](HWND comboBox) {
        if (HWND list = ListOfComboBox(comboBox)) hook(skinIndex, list);
    });
    for (const wchar_t* className : {L"SysListView32", L"SysTreeView32", L"SysIPAddress32", L"SysDateTimePick32"}) {
        RegisterEach(skinIndex, children, className, hook);
    }
}

void RegisterHeaders(int skinIndex, const Children& children, RegisterControlHook hook) {
    if (!hook) return;
    RegisterEach(skinIndex, children, L"SysHeader32", hook);
    ForEachOfClass(children, L"SysListView32", [&](HWND listView) {
        // The header is reached through the list view, so a list view's header is registered even
        // though it is not among the listed children.
        if (auto header = reinterpret_cast<HWND>(SendMessageW(listView, LVM_GETHEADER, 0, 0))) hook(skinIndex, header);
    });
}

void RegisterToolbars(int skinIndex, const Children& children, RegisterControlHook hook) {
    if (!hook) return;
    ForEachOfClass(children, L"ToolbarWindow32", [&](HWND toolbar) {
        // The image list is stored before the hook runs, so the property is already set when the
        // hook sees the toolbar.
        SetEngineProperty(toolbar, kPropBackgroundBitmap, reinterpret_cast<HANDLE>(SendMessageW(toolbar, TB_GETIMAGELIST, 0, 0)));
        hook(skinIndex, toolbar);
    });
}

}  // namespace

void RegisterChildControls(int skinIndex, HWND window) {
    if (!Skin().skinChildControls) return;
    const ControlSkinHooks& hooks = TheControlSkinHooks();
    const Children children = ListChildren(window);
    // Both button hooks receive every BUTTON child, whatever its style; any choice between push
    // buttons and check boxes is left to the hooks.
    RegisterEach(skinIndex, children, L"BUTTON", hooks.registerPushButton);
    RegisterEach(skinIndex, children, L"BUTTON", hooks.registerCheckBox);
    RegisterEach(skinIndex, children, L"Edit", hooks.registerEdit);
    RegisterEach(skinIndex, children, L"ComboBox", hooks.registerComboBox);
    RegisterEach(skinIndex, children, TRACKBAR_CLASSW, hooks.registerTrackbar);
    RegisterEach(skinIndex, children, PROGRESS_CLASSW, hooks.registerProgressBar);
    RegisterLists(skinIndex, children, hooks.registerList);
    RegisterEach(skinIndex, children, UPDOWN_CLASSW, hooks.registerUpDown);
    RegisterHeaders(skinIndex, children, hooks.registerHeader);
    RegisterToolbars(skinIndex, children, hooks.registerToolbar);
}

}  // namespace lumbra
