/*
 * Shows a target when the player's lives change and uses a named routine to hide it again after a
 * delay.
 */
#include "structure/players/components/on_life_lost_enable_gameobject.h"

#include "platform/engine/registry.h"

namespace Keelwork::GameStructure::Players::Components {

ZS_REGISTER_COMPONENT(OnLifeLostEnableGameobject);

namespace {
constexpr const char* kDisableRoutine = "DisableTarget";
}

void OnLifeLostEnableGameobject::Fields(Engine::FieldVisitor& v) {
    RunOnMessage::Fields(v);
    ZS_FIELD(v, Target);
    ZS_FIELD(v, DisableDelay);
}

bool OnLifeLostEnableGameobject::RunMethod(Messages::LivesChangedMessage& /*message*/) {
    if (Target.Get()) Target->SetActive(true);
    // With a delay of 0 or less, the target stays shown.
    if (DisableDelay > 0) {
        // Without this stop, the earlier wait would cut the new flash short: with a delay of 2,
        // changes at 0 s and 1 s hide the target at 3 s.
        StopRoutine(kDisableRoutine);
        StartRoutine(kDisableRoutine, DisableTargetLater());
    }
    return true;
}

Engine::Routine OnLifeLostEnableGameobject::DisableTargetLater() {
    co_await Engine::Wait::Seconds(DisableDelay);
    // Looked up again because the target may have gone during the wait.
    if (Target.Get()) Target->SetActive(false);
}

}  // namespace Keelwork::GameStructure::Players::Components
