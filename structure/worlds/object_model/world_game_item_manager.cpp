/*
 * Reacts to a new world selection by updating the player's stored choice and then queueing a
 * message.
 */
#include "structure/worlds/object_model/world_game_item_manager.h"

#include "structure/game_manager/game_manager.h"
#include "structure/players/object_model/player.h"
#include "structure/worlds/messages/world_changed_message.h"

namespace Keelwork::GameStructure::Worlds::ObjectModel {

void WorldGameItemManager::OnSelectedChanged(World* newWorld, World* oldWorld) {
    using Players::ObjectModel::Player;
    // Only a collection without a parent writes the player's SelectedWorld; newWorld must not be
    // null there, as its number is read.
    if (!Parent()) Players::ObjectModel::KeepSelectionInStep(&Player::SelectedWorld, newWorld->Number());
    GameManager::SafeQueueMessage<Messages::WorldChangedMessage>(newWorld, oldWorld);
}

}  // namespace Keelwork::GameStructure::Worlds::ObjectModel
