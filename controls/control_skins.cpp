#include "controls/control_skins.h"

#include "controls/button_registration.h"
#include "controls/button_repaint.h"
#include "controls/edit_registration.h"
#include "controls/edit_window_proc.h"
#include "controls/list_registration.h"
#include "controls/overlaid_bitmap.h"
#include "controls/toolbar_registration.h"
#include "skin/control_skin_hooks.h"

namespace lumbra {

void InstallControlSkins() {
    ControlSkinHooks& hooks = TheControlSkinHooks();
    hooks.registerPushButton = RegisterPushButton;
    hooks.registerCheckBox = RegisterCheckOrRadioButton;
    hooks.drawButtonItem = DrawButtonItem;
    hooks.refreshButton = RefreshButtonAfterCommand;

    hooks.registerList = RegisterListControl;
    hooks.registerHeader = RegisterHeader;

    hooks.registerEdit = RegisterEdit;
    hooks.registerComboBox = RegisterComboBox;
    hooks.controlBackgroundBitmap = MakeOverlaidBitmap;
    hooks.updateEditScrollBars = RepaintEditScrollBars;

    hooks.registerToolbar = RegisterToolbar;
}

}  // namespace lumbra
