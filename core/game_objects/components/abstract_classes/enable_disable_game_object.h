#pragma once
// Shows one of two objects: ConditionMetGameObject while the condition
// holds, ConditionNotMetGameObject while it does not (either may be unset).
// The condition is checked at the component's run moment.

#include "core/game_objects/components/abstract_classes/run_on_state.h"
#include "platform/engine/game_object.h"

namespace Keelwork::GameObjects::Components::AbstractClasses {

// The showing itself, shared with the message-driven form.
void ShowOneOfTwo(bool conditionMet, Engine::GameObject* conditionMetGameObject,
                  Engine::GameObject* conditionNotMetGameObject);

class EnableDisableGameObject : public RunOnState {
public:
    Engine::Ref<Engine::GameObject> ConditionMetGameObject;
    Engine::Ref<Engine::GameObject> ConditionNotMetGameObject;

    void Fields(Engine::FieldVisitor& v) override {
        RunOnState::Fields(v);
        ZS_FIELD(v, ConditionMetGameObject);
        ZS_FIELD(v, ConditionNotMetGameObject);
    }

    void RunMethod() override {
        ShowOneOfTwo(IsConditionMet(), ConditionMetGameObject.Get(), ConditionNotMetGameObject.Get());
    }
    virtual bool IsConditionMet() = 0;
};

}  // namespace Keelwork::GameObjects::Components::AbstractClasses
