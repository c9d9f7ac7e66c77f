#pragma once
// Shows one of two objects each time a message of class T arrives, by a
// condition on that message.

#include "core/game_objects/components/abstract_classes/enable_disable_game_object.h"
#include "core/messaging/components/run_on_message.h"

namespace Keelwork::GameObjects::Components::AbstractClasses {

template <class T>
class EnableDisableGameObjectMessaging : public Messaging::Components::RunOnMessage<T> {
public:
    Engine::Ref<Engine::GameObject> ConditionMetGameObject;
    Engine::Ref<Engine::GameObject> ConditionNotMetGameObject;

    void Fields(Engine::FieldVisitor& v) override {
        Messaging::Components::RunOnMessage<T>::Fields(v);
        ZS_FIELD(v, ConditionMetGameObject);
        ZS_FIELD(v, ConditionNotMetGameObject);
    }

    bool RunMethod(T& message) override {
        ShowOneOfTwo(IsConditionMet(message), ConditionMetGameObject.Get(), ConditionNotMetGameObject.Get());
        return true;
    }
    virtual bool IsConditionMet(T& message) = 0;
};

}  // namespace Keelwork::GameObjects::Components::AbstractClasses
