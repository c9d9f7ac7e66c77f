/*
 * Feeds the shared item button with the game manager's players, or with null until that manager
 * exists and is initialised.
 */
#include "structure/players/components/player_button.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Players::Components {

ZS_REGISTER_COMPONENT(PlayerButton);

PlayerButton::Manager* PlayerButton::GetGameItemManager() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? &manager->Players() : nullptr;
}

}  // namespace Keelwork::GameStructure::Players::Components
