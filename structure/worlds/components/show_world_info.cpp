/*
 * Supplies the world collection for the text display, looked up afresh at each call; null until
 * the game manager exists and is initialised.
 */
#include "structure/worlds/components/show_world_info.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Worlds::Components {

ZS_REGISTER_COMPONENT(ShowWorldInfo);

ShowWorldInfo::Manager* ShowWorldInfo::GetGameItemManager() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? &manager->Worlds() : nullptr;
}

}  // namespace Keelwork::GameStructure::Worlds::Components
