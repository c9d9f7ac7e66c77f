/*
 * Switches a referenced behaviour off at Awake and on again in RunOnceMethod.
 */
#include "core/game_objects/components/enable_component_once.h"

#include "platform/engine/registry.h"

namespace Keelwork::GameObjects::Components {

ZS_REGISTER_COMPONENT(EnableComponentOnce);

void EnableComponentOnce::Awake() {
    // Before the base Awake, so that an enable made during it is not undone.
    if (Component) Component->SetEnabled(false);
    RunOnce::Awake();
}

void EnableComponentOnce::RunOnceMethod() {
    if (Component) Component->SetEnabled(true);
}

}  // namespace Keelwork::GameObjects::Components
