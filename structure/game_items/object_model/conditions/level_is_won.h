#pragma once
// Met once the game manager's player has won the whole game, whatever the item.

#include "structure/game_items/object_model/conditions/condition.h"

namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions {

class LevelIsWon : public Condition {
public:
    bool EvaluateCondition(GameItem* gameItem) override;
    bool CanProcessGameItem(GameItem* gameItem) override;
};

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions
