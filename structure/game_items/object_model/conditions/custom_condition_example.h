#pragma once
// A starting point for designers writing a condition of their own: copy it,
// give it its settings and a real test. As it stands it is never met.

#include "structure/game_items/object_model/conditions/condition.h"

namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions {

class CustomConditionExample : public Condition {
public:
    int CustomValue = 0;

    bool EvaluateCondition(GameItem* gameItem) override;
    bool CanProcessGameItem(GameItem* gameItem) override;
    bool ErrorShown() const { return _errorShown; }

protected:
    void ReadConfiguration(ConfigurationReader& reader) override;

private:
    bool _errorShown = false;
};

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions
