#include "controls/control_skins.h"

#include "controls/button_registration.h"
#include "controls/button_repaint.h"
#include "controls/message_box_dressing.h"
#include "skin/control_skin_hooks.h"
#include "skin/message_box.h"

namespace lumbra {

void InstallControlSkins() {
    ControlSkinHooks& hooks = TheControlSkinHooks();
    hooks.registerPushButton = RegisterPushButton;
    hooks.registerCheckBox = RegisterCheckOrRadioButton;
    hooks.drawButtonItem = DrawButtonItem;
    hooks.refreshButton = RefreshButtonAfterCommand;

    // Every message box of the program is dressed as it opens.
    SetMessageBoxDressing(DressMessageBox);
}

}  // namespace lumbra
