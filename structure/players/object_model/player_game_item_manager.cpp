/*
 * Reports a change of the selected player by queueing a message with both players, so listeners
 * hear of it later, not inside the selection call.
 */
#include "structure/players/object_model/player_game_item_manager.h"

#include "structure/game_manager/game_manager.h"
#include "structure/players/messages/player_messages.h"

namespace Keelwork::GameStructure::Players::ObjectModel {

void PlayerGameItemManager::OnSelectedChanged(Player* newPlayer, Player* oldPlayer) {
    GameManager::SafeQueueMessage<Messages::PlayerChangedMessage>(newPlayer, oldPlayer);
}

}  // namespace Keelwork::GameStructure::Players::ObjectModel
