#pragma once
// Keeps an object hidden until its once-per-installation moment, then shows it.

#include "core/game_objects/components/abstract_classes/run_once.h"
#include "platform/engine/game_object.h"

namespace Keelwork::GameObjects::Components {

class EnableGameObjectOnce : public AbstractClasses::RunOnce {
    ZS_COMPONENT(EnableGameObjectOnce)
public:
    Engine::Ref<Engine::GameObject> Target;

    void Fields(Engine::FieldVisitor& v) override {
        RunOnce::Fields(v);
        ZS_FIELD(v, Target);
    }
    void Awake() override;
    void RunOnceMethod() override;
};

}  // namespace Keelwork::GameObjects::Components
