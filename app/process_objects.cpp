#include "app/process_objects.h"

#include "controls/control_skins.h"
#include "skin/skin_settings.h"

namespace lumbra {
namespace {

ProcessObjects* gInstance = nullptr;

}  // namespace

// The members are created in declaration order and destroyed in reverse; the instance is
// reachable only while all of them exist.
ProcessObjects::ProcessObjects() {
    InitialiseSkinEngine();
    InstallControlSkins();
    gInstance = this;
}

ProcessObjects::~ProcessObjects() { gInstance = nullptr; }

ProcessObjects& TheProcessObjects() { return *gInstance; }

}  // namespace lumbra
