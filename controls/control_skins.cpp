/*
 * Connects the control skins to the engine. InstallControlSkins fills the engine's shared hook
 * table with the registration, drawing and refresh functions of each control family. It then sets
 * the refresh passes for tab skins and picture buttons, and the message-box dressing. Each
 * assignment only stores a function pointer: nothing is registered or painted until the engine
 * calls through these hooks.
 */
#include "controls/control_skins.h"

#include "controls/button/button_registration.h"
#include "controls/button/button_repaint.h"
#include "controls/edit/edit_registration.h"
#include "controls/edit/edit_window_proc.h"
#include "controls/list/list_registration.h"
#include "controls/message_box/message_box_dressing.h"
#include "controls/common/overlaid_bitmap.h"
#include "controls/picture_button/picture_button.h"
#include "controls/range/range_registration.h"
#include "controls/tab_skin/tab_skin_table.h"
#include "controls/container/toolbar_registration.h"
#include "skin/control_skin_hooks.h"
#include "skin/message_box.h"
#include "skin/skin_object_refresh.h"

namespace lumbra {

void InstallControlSkins() {
    // One reference to the shared hook table; a second call assigns the same pointers again and
    // changes nothing.
    ControlSkinHooks& hooks = TheControlSkinHooks();
    hooks.registerPushButton = RegisterPushButton;
    hooks.registerCheckBox = RegisterCheckOrRadioButton;
    hooks.registerEdit = RegisterEdit;
    hooks.registerComboBox = RegisterComboBox;
    hooks.registerTrackbar = RegisterTrackbar;
    hooks.registerProgressBar = RegisterProgressBar;
    hooks.registerList = RegisterListControl;
    hooks.registerUpDown = RegisterUpDown;
    hooks.registerHeader = RegisterHeader;
    hooks.registerToolbar = RegisterToolbar;
    hooks.drawButtonItem = DrawButtonItem;
    hooks.controlBackgroundBitmap = MakeOverlaidBitmap;
    hooks.controlBackgroundFingerprint = OverlaidFingerprint;
    hooks.updateEditScrollBars = RepaintEditScrollBars;
    hooks.refreshButton = RefreshButtonAfterCommand;

    // The two refresh passes are handed over through their own setters, outside the hook table.
    SetTabSkinRefreshPass(MarkAllTabSkinsForRedraw);
    SetPictureButtonRefreshPass(RefreshPictureButtons);
    // Every message box of the program is dressed as it opens.
    SetMessageBoxDressing(DressMessageBox);
}

}  // namespace lumbra
