#pragma once
// The local players, numbered from 0. Their selection is stored under
// "SelectedPlayer", shared by the whole game.

#include "structure/game_items/object_model/game_item_manager.h"
#include "structure/players/object_model/player.h"

namespace Keelwork::GameStructure::Players::ObjectModel {

class PlayerGameItemManager : public GameItems::ObjectModel::GameItemManager<Player> {
public:
    using GameItemManager::GameItemManager;

protected:
    // Queues PlayerChangedMessage.
    void OnSelectedChanged(Player* newPlayer, Player* oldPlayer) override;
};

}  // namespace Keelwork::GameStructure::Players::ObjectModel
