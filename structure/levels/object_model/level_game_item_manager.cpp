/*
 * Reacts to a new level selection by recording it on the player and then queueing the change.
 */
#include "structure/levels/object_model/level_game_item_manager.h"

#include "structure/game_manager/game_manager.h"
#include "structure/levels/messages/level_messages.h"
#include "structure/players/object_model/player.h"

namespace Keelwork::GameStructure::Levels::ObjectModel {

void LevelGameItemManager::OnSelectedChanged(Level* newLevel, Level* oldLevel) {
    using Players::ObjectModel::Player;
    // Limited to a collection without a parent, so that a selection in a nested one leaves the
    // player's alone. newLevel must not be null here.
    if (!Parent()) Players::ObjectModel::KeepSelectionInStep(&Player::SelectedLevel, newLevel->Number());
    GameManager::SafeQueueMessage<Messages::LevelChangedMessage>(newLevel, oldLevel);
}

}  // namespace Keelwork::GameStructure::Levels::ObjectModel
