#pragma once
// Where the control skins plug into the engine. The control skins build on the engine, not the
// other way round, so the engine calls them through this table; they fill it in when they are
// initialised. A null entry means that kind of control is not skinned: the engine then leaves the
// message to the window's previous procedure, or registers nothing.
#include <windows.h>

#include <cstdint>
#include <vector>

namespace lumbra {

// Called once for each direct child of the window being skinned with the class that its step
// enumerates, in registration order; the hook decides whether the control qualifies, registers
// it in its array of record skinIndex and sets its "Hw_lbID", "Hw_FuID" and "Hw_hProc".
using RegisterControlHook = void (*)(int skinIndex, HWND control);

struct ControlSkinHooks {
    // Registration of a window's child controls, one entry per step.
    RegisterControlHook registerPushButton = nullptr;   // "BUTTON": push buttons
    RegisterControlHook registerCheckBox = nullptr;     // "BUTTON": check boxes and radio buttons
    RegisterControlHook registerEdit = nullptr;         // "Edit"
    RegisterControlHook registerComboBox = nullptr;     // "ComboBox"
    RegisterControlHook registerTrackbar = nullptr;     // "msctls_trackbar32"
    RegisterControlHook registerProgressBar = nullptr;  // "msctls_progress32"
    // "ListBox", a combo box's "ComboLBox", "SysListView32", "SysTreeView32", "SysIPAddress32",
    // "SysDateTimePick32"
    RegisterControlHook registerList = nullptr;
    RegisterControlHook registerUpDown = nullptr;       // "msctls_updown32"
    RegisterControlHook registerHeader = nullptr;       // "SysHeader32", also a list view's own
    RegisterControlHook registerToolbar = nullptr;      // "ToolbarWindow32"

    // Paints an owner-drawn button registered as element buttonIndex (1-based) of record
    // skinIndex, by the kind of its element.
    void (*drawButtonItem)(int skinIndex, int buttonIndex, const DRAWITEMSTRUCT& item) = nullptr;

    // A new bitmap of the control's size holding what lies behind it with the translucent white
    // layer over it, or null. The engine makes the control's background brush of it and owns
    // both until the control's next answer or until the skinned window goes.
    HBITMAP (*controlBackgroundBitmap)(HWND control) = nullptr;
    // What that bitmap would be made of now (see BackgroundFingerprint): while it stays the same,
    // the control keeps its brush. Without it every answer makes a new one.
    std::vector<std::uint32_t> (*controlBackgroundFingerprint)(HWND control) = nullptr;

    // Refreshes after a notification: an edit's simulated scroll bars after its text changed,
    // and any control that is neither an edit, a list box nor a combo box (the buttons).
    void (*updateEditScrollBars)(HWND edit) = nullptr;
    void (*refreshButton)(HWND control, WORD notification) = nullptr;
};

// The one table, filled in on the user-interface thread before any window is skinned.
ControlSkinHooks& TheControlSkinHooks();

}  // namespace lumbra
