#pragma once
// The base of the conditions the framework evaluates itself, through each
// kind's static EvaluateCondition with the arguments it needs. Asked through
// the asset interface instead, it reports the mistake once and answers false.

#include "structure/game_items/object_model/conditions/condition.h"

namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions {

class ConditionBuiltIn : public Condition {
public:
    bool EvaluateCondition(GameItem* gameItem) override;
    bool IsBuiltIn() const override { return true; }

private:
    bool _errorShown = false;
};

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions
