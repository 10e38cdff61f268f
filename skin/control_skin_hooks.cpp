/*
 * A function-local static: one table, built on first use.
 */
#include "skin/control_skin_hooks.h"

namespace lumbra {

ControlSkinHooks& TheControlSkinHooks() {
    static ControlSkinHooks hooks;
    return hooks;
}

}  // namespace lumbra
