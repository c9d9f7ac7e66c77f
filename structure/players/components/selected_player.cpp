/*
 * Reads the selected player from the game manager at each call and keeps no copy, so callers must
 * check for null.
 */
#include "structure/players/components/selected_player.h"

#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Players::Components {

ObjectModel::Player* SelectedPlayer() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Player() : nullptr;
}

}  // namespace Keelwork::GameStructure::Players::Components
