#pragma once
// Particle effects that clean up after themselves: one that removes its
// object once its particle system has died out, and one that plays a copy
// of a particle template and removes it after its lifetime.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "presentation/localisation/object_model/prefab_ref.h"

namespace Engine {
class ParticleSystem;
}

namespace Keelwork::Display::Components {

// Checks every half second whether the system (children included) is still
// alive; once it is not, deactivates GameObjectToDestruct (OnlyDeactivate)
// or destroys it. The target defaults to this object.
class AutoDestructWhenParticleSystemFinished : public Engine::Behaviour {
    ZS_COMPONENT(AutoDestructWhenParticleSystemFinished)
public:
    bool OnlyDeactivate = false;
    Engine::Ref<Engine::GameObject> GameObjectToDestruct;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Routine CheckIfAlive();
    Engine::ParticleSystem* _particleSystem = nullptr;
};

class ParticlePlayer : public Engine::Behaviour {
    ZS_COMPONENT(ParticlePlayer)
public:
    Localisation::ObjectModel::PrefabRef ParticleSystem;

    void Fields(Engine::FieldVisitor& v) override { ZS_FIELD(v, ParticleSystem); }
    void Operations(Engine::OperationList& operations) override;
    // A copy at this object's position, unrotated, removed after the
    // template's start lifetime.
    void CreateParticleSystem();
};

}  // namespace Keelwork::Display::Components
