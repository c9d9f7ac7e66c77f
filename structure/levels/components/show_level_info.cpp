/*
 * Gives the level text display its collection: the game manager's levels, or null while that
 * manager is absent or not initialised.
 */
#include "structure/levels/components/show_level_info.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Levels::Components {

ZS_REGISTER_COMPONENT(ShowLevelInfo);

ShowLevelInfo::Manager* ShowLevelInfo::GetGameItemManager() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? &manager->Levels() : nullptr;
}

}  // namespace Keelwork::GameStructure::Levels::Components
