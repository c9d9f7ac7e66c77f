/*
 * Supplies the world collection for the button base, or null while the game manager is missing or
 * not initialised.
 */
#include "structure/worlds/components/create_world_buttons.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Worlds::Components {

ZS_REGISTER_COMPONENT(CreateWorldButtons);

CreateWorldButtons::Manager* CreateWorldButtons::GetGameItemManager() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? &manager->Worlds() : nullptr;
}

}  // namespace Keelwork::GameStructure::Worlds::Components
