#include "skin/child_registration.h"

#include "skin/child_windows.h"
#include "skin/control_skin_hooks.h"
#include "skin/skin_settings.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <commctrl.h>

namespace lumbra {
namespace {

void RegisterEach(int skinIndex, HWND window, const wchar_t* className, RegisterControlHook hook) {
    if (!hook) return;
    ForEachChild(window, className, [&](HWND child) { hook(skinIndex, child); });
}

HWND ListOfComboBox(HWND comboBox) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    return GetComboBoxInfo(comboBox, &info) ? info.hwndList : nullptr;
}

void RegisterLists(int skinIndex, HWND window, RegisterControlHook hook) {
    if (!hook) return;
    RegisterEach(skinIndex, window, L"ListBox", hook);
    ForEachChild(window, L"ComboBox", [&](HWND comboBox) {
        if (HWND list = ListOfComboBox(comboBox)) hook(skinIndex, list);
    });
    for (const wchar_t* className : {L"SysListView32", L"SysTreeView32", L"SysIPAddress32", L"SysDateTimePick32"}) {
        RegisterEach(skinIndex, window, className, hook);
    }
}

void RegisterHeaders(int skinIndex, HWND window, RegisterControlHook hook) {
    if (!hook) return;
    RegisterEach(skinIndex, window, L"SysHeader32", hook);
    ForEachChild(window, L"SysListView32", [&](HWND listView) {
        if (auto header = reinterpret_cast<HWND>(SendMessageW(listView, LVM_GETHEADER, 0, 0))) hook(skinIndex, header);
    });
}

void RegisterToolbars(int skinIndex, HWND window, RegisterControlHook hook) {
    if (!hook) return;
    ForEachChild(window, L"ToolbarWindow32", [&](HWND toolbar) {
        SetEngineProperty(toolbar, kPropBackgroundBitmap, reinterpret_cast<HANDLE>(SendMessageW(toolbar, TB_GETIMAGELIST, 0, 0)));
        hook(skinIndex, toolbar);
    });
}

}  // namespace

void RegisterChildControls(int skinIndex, HWND window) {
    if (!Skin().skinChildControls) return;
    const ControlSkinHooks& hooks = TheControlSkinHooks();
    RegisterEach(skinIndex, window, L"BUTTON", hooks.registerPushButton);
    RegisterEach(skinIndex, window, L"BUTTON", hooks.registerCheckBox);
    RegisterEach(skinIndex, window, L"Edit", hooks.registerEdit);
    RegisterEach(skinIndex, window, L"ComboBox", hooks.registerComboBox);
    RegisterEach(skinIndex, window, TRACKBAR_CLASSW, hooks.registerTrackbar);
    RegisterEach(skinIndex, window, PROGRESS_CLASSW, hooks.registerProgressBar);
    RegisterLists(skinIndex, window, hooks.registerList);
    RegisterEach(skinIndex, window, UPDOWN_CLASSW, hooks.registerUpDown);
    RegisterHeaders(skinIndex, window, hooks.registerHeader);
    RegisterToolbars(skinIndex, window, hooks.registerToolbar);
}

}  // namespace lumbra
