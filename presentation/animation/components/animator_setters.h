#pragma once
// Animation parameters set once: an integer when the object is created, or
// a bool or a trigger once per installation (RunOnce).

#include "core/game_objects/components/abstract_classes/run_once.h"
#include "platform/engine/component.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
}

namespace Keelwork::Animation::Components {

// Only the first name and value pair is applied.
class SetAnimatorStartValues : public Engine::Behaviour {
    ZS_COMPONENT(SetAnimatorStartValues)
public:
    std::vector<std::string> IntValueNames;
    std::vector<int> IntValueValues;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
};

class SetBoolOnce : public GameObjects::Components::AbstractClasses::RunOnce {
    ZS_COMPONENT(SetBoolOnce)
public:
    Engine::Ref<Engine::Animator> Animator;
    std::string Name;
    bool Value = false;

    void Fields(Engine::FieldVisitor& v) override;
    void RunOnceMethod() override;
};

class SetTriggerOnce : public GameObjects::Components::AbstractClasses::RunOnce {
    ZS_COMPONENT(SetTriggerOnce)
public:
    Engine::Ref<Engine::Animator> Animator;
    std::string Trigger;

    void Fields(Engine::FieldVisitor& v) override;
    void RunOnceMethod() override;
};

}  // namespace Keelwork::Animation::Components
