/*
 * Hides a referenced object at Awake and shows it again in RunOnceMethod.
 */
#include "core/game_objects/components/enable_game_object_once.h"

#include "platform/engine/registry.h"

namespace Keelwork::GameObjects::Components {

ZS_REGISTER_COMPONENT(EnableGameObjectOnce);

void EnableGameObjectOnce::Awake() {
    // Before the base Awake, so that an activation made during it is not undone.
    if (Target) Target->SetActive(false);
    RunOnce::Awake();
}

void EnableGameObjectOnce::RunOnceMethod() {
    if (Target) Target->SetActive(true);
}

}  // namespace Keelwork::GameObjects::Components
