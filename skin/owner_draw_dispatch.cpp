/*
 * Looks up the two numbers the skin stored on an owner-drawn button and hands the draw request to
 * the plugged-in button painter.
 */
#include "skin/owner_draw_dispatch.h"

#include "skin/control_skin_hooks.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

namespace lumbra {

void DispatchOwnerDraw(const DRAWITEMSTRUCT& item) {
    const auto draw = TheControlSkinHooks().drawButtonItem;
    if (!draw || item.CtlType != ODT_BUTTON) return;
    const int buttonIndex = NumberProperty(item.hwndItem, kPropSkinIndex);
    const int owner = NumberProperty(item.hwndItem, kPropOwnerIndex);
    // Both numbers are 1-based, so a button the skin never numbered reads 0 and is left alone.
    if (buttonIndex >= 1 && owner >= 1) draw(owner, buttonIndex, item);
}

}  // namespace lumbra
