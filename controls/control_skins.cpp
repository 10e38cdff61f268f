#include "controls/control_skins.h"

#include "controls/button_registration.h"
#include "controls/button_repaint.h"
#include "controls/range_registration.h"
#include "skin/control_skin_hooks.h"

namespace lumbra {

void InstallControlSkins() {
    ControlSkinHooks& hooks = TheControlSkinHooks();
    hooks.registerPushButton = RegisterPushButton;
    hooks.registerCheckBox = RegisterCheckOrRadioButton;
    hooks.drawButtonItem = DrawButtonItem;
    hooks.refreshButton = RefreshButtonAfterCommand;

    hooks.registerTrackbar = RegisterTrackbar;
    hooks.registerProgressBar = RegisterProgressBar;
    hooks.registerUpDown = RegisterUpDown;
}

}  // namespace lumbra
