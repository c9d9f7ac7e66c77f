/*
 * Registers a condition that asks the player rather than the item, so different items get the same
 * answer.
 */
#include "structure/game_items/object_model/conditions/level_is_won.h"

#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions {

static const ConditionRegistration<LevelIsWon> kLevelIsWon{"LevelIsWon"};

bool LevelIsWon::EvaluateCondition(GameItem*) {
    // No active manager or no player counts as not won.
    const auto* player = GameManager::IsActive() ? GameManager::Instance()->Player() : nullptr;
    return player && player->IsGameWon();
}

bool LevelIsWon::CanProcessGameItem(GameItem*) { return true; }

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions
