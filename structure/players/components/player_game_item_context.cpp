/*
 * Gives the context base its collection: the game manager's players, or null while there is no
 * manager or it is not yet initialised.
 */
#include "structure/players/components/player_game_item_context.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Players::Components {

ZS_REGISTER_COMPONENT(PlayerGameItemContext);

GameItems::ObjectModel::IBaseGameItemManager* PlayerGameItemContext::GetIBaseGameItemManager() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? &manager->Players() : nullptr;
}

}  // namespace Keelwork::GameStructure::Players::Components
