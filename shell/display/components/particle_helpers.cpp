/*
 * Removes particle objects in two ways: a polling routine waits for an existing system to die out,
 * while a player spawns a copy and schedules its removal in the same call. The first looks up its
 * particle system on Awake and starts the routine on each enable, so the lookup must come first.
 * The second acts only when its operation or CreateParticleSystem is called.
 */
#include "shell/display/components/particle_helpers.h"

#include "platform/engine/objects.h"
#include "platform/engine/operations.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "platform/render.h"

namespace Keelwork::Display::Components {

ZS_REGISTER_COMPONENT(AutoDestructWhenParticleSystemFinished);
ZS_REGISTER_COMPONENT(ParticlePlayer);

void AutoDestructWhenParticleSystemFinished::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, OnlyDeactivate);
    ZS_FIELD(v, GameObjectToDestruct);
}

void AutoDestructWhenParticleSystemFinished::Awake() { _particleSystem = GetComponent<Engine::ParticleSystem>(); }

void AutoDestructWhenParticleSystemFinished::OnEnable() {
    // The field itself is written, so an unset target stays this object on later enables too.
    if (!GameObjectToDestruct.Get()) GameObjectToDestruct = &GetGameObject();
    StartRoutine("CheckIfAlive", CheckIfAlive());
}

Engine::Routine AutoDestructWhenParticleSystemFinished::CheckIfAlive() {
    while (true) {
        co_await Engine::Wait::Seconds(0.5f);
        // Having no particle system counts as finished: the target then goes after the first
        // half-second wait.
        if (_particleSystem && _particleSystem->IsAlive(true)) continue;
        if (Engine::GameObject* target = GameObjectToDestruct.Get()) {
            if (OnlyDeactivate)
                target->SetActive(false);
            else
                Engine::Destroy(target);
        }
        co_return;
    }
}

void ParticlePlayer::Operations(Engine::OperationList& operations) {
    operations.Add("CreateParticleSystem", Engine::OperationList::Plain([this] { CreateParticleSystem(); }));
}

void ParticlePlayer::CreateParticleSystem() {
    const Engine::GameObject* original = ParticleSystem.Get();
    if (!original) {
        Engine::Log::Warning("ParticlePlayer on '{}' has no particle template", GetGameObject().Name());
        return;
    }
    Engine::GameObject* copy = Engine::Instantiate(*original, GetGameObject().GetTransform().Position(), glm::identity<Engine::Quat>());
    auto* system = copy->GetComponent<Engine::ParticleSystem>();
    // The delay is the start lifetime alone: a lifetime of 2 removes the copy after 2 seconds. A
    // copy with no particle system on its own object gets a delay of 0.
    Engine::Destroy(copy, system ? system->Main.StartLifetime : 0);
}

}  // namespace Keelwork::Display::Components
