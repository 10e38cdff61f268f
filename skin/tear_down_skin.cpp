// A skinned window's last message: its timer, menu, properties, procedure and record go.
#include "skin/skin_table.h"
#include "skin/skinned_window_proc.h"
#include "skin/title_button_fade.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

namespace lumbra {
namespace {

void DestroyKeptMenu(HWND window) {
    const auto menu = static_cast<HMENU>(RemoveEngineProperty(window, kPropMenu));
    if (menu && IsMenu(menu)) DestroyMenu(menu);
}

void RestoreWindowProcedure(HWND window) {
    const auto previous = reinterpret_cast<WNDPROC>(EngineProperty(window, kPropOldWindowProc));
    // Someone who subclassed the window after the skin keeps their place.
    if (previous && reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)) == SkinnedWindowProc) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    }
}

void RemoveSkinProperties(HWND window) {
    for (const wchar_t* name : {kPropSkinIndex, kPropOldWindowProc, kPropBackFirstBitmap, kPropBackBitmap}) {
        RemoveEngineProperty(window, name);
    }
}

}  // namespace

void TearDownSkin(HWND window) {
    SkinTable& table = TheSkinTable();
    if (table.Find(window) == 0) return;
    // Killed before the record goes, so that no tick can look for it.
    KillTimer(window, FadeTimerId(window));
    DestroyKeptMenu(window);
    RestoreWindowProcedure(window);
    RemoveSkinProperties(window);
    // The record's surfaces, caches, control backgrounds and tooltip window go with it.
    table.Remove(window);
}

}  // namespace lumbra
