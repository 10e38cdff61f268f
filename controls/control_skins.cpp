#include "controls/control_skins.h"

#include "controls/button_registration.h"
#include "controls/button_repaint.h"
#include "controls/picture_button.h"
#include "controls/tab_skin_table.h"
#include "controls/toolbar_registration.h"
#include "controls/edit_registration.h"
#include "controls/edit_window_proc.h"
#include "controls/list_registration.h"
#include "controls/overlaid_bitmap.h"
#include "controls/range_registration.h"
#include "skin/control_skin_hooks.h"
#include "skin/skin_object_refresh.h"

namespace lumbra {

void InstallControlSkins() {
    ControlSkinHooks& hooks = TheControlSkinHooks();
    hooks.registerPushButton = RegisterPushButton;
    hooks.registerCheckBox = RegisterCheckOrRadioButton;
    hooks.drawButtonItem = DrawButtonItem;
    hooks.refreshButton = RefreshButtonAfterCommand;

    SetPictureButtonRefreshPass(RefreshPictureButtons);
    hooks.registerToolbar = RegisterToolbar;

    SetTabSkinRefreshPass(MarkAllTabSkinsForRedraw);
    hooks.registerList = RegisterListControl;
    hooks.registerHeader = RegisterHeader;

    hooks.registerEdit = RegisterEdit;
    hooks.registerComboBox = RegisterComboBox;
    hooks.controlBackgroundBitmap = MakeOverlaidBitmap;
    hooks.updateEditScrollBars = RepaintEditScrollBars;
    hooks.registerTrackbar = RegisterTrackbar;
    hooks.registerProgressBar = RegisterProgressBar;
    hooks.registerUpDown = RegisterUpDown;
}

}  // namespace lumbra
