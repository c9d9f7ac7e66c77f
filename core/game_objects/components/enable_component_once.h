#pragma once
// Keeps a behaviour disabled until its once-per-installation moment, then enables it.

#include "core/game_objects/components/abstract_classes/run_once.h"
#include "platform/engine/game_object.h"

namespace Keelwork::GameObjects::Components {

class EnableComponentOnce : public AbstractClasses::RunOnce {
    ZS_COMPONENT(EnableComponentOnce)
public:
    Engine::Ref<Engine::Behaviour> Component;

    void Fields(Engine::FieldVisitor& v) override {
        RunOnce::Fields(v);
        ZS_FIELD(v, Component);
    }
    void Awake() override;
    void RunOnceMethod() override;
};

}  // namespace Keelwork::GameObjects::Components
