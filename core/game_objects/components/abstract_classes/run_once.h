#pragma once
// Runs its action once per installation: the first time its moment comes
// while the preference flag Key is unset (and EnableAfterKey, when given, is
// set). The flag is then set and the store saved.

#include "core/game_objects/components/abstract_classes/run_on_state.h"

#include <string>

namespace Keelwork::GameObjects::Components::AbstractClasses {

class RunOnce : public RunOnState {
public:
    std::string Key;
    std::string EnableAfterKey;

    void Fields(Engine::FieldVisitor& v) override {
        RunOnState::Fields(v);
        ZS_FIELD(v, Key);
        ZS_FIELD(v, EnableAfterKey);
    }

    void RunMethod() final;
    virtual void RunOnceMethod() = 0;
};

}  // namespace Keelwork::GameObjects::Components::AbstractClasses
