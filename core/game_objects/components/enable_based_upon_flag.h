#pragma once
// Shows one of two objects by whether the preference flag Key is set.
// Buttons and scripts call SetFlag / ClearFlag (also by name); the display
// follows at the component's next run.

#include "core/game_objects/components/abstract_classes/enable_disable_game_object.h"

#include <string>

namespace Keelwork::GameObjects::Components {

class EnableBasedUponFlag : public AbstractClasses::EnableDisableGameObject {
    ZS_COMPONENT(EnableBasedUponFlag)
public:
    std::string Key;

    void Fields(Engine::FieldVisitor& v) override {
        EnableDisableGameObject::Fields(v);
        ZS_FIELD(v, Key);
    }
    void Operations(Engine::OperationList& ops) override;

    bool IsConditionMet() override;
    void SetFlag();
    void ClearFlag();
};

}  // namespace Keelwork::GameObjects::Components
