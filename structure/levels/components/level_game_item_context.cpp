/*
 * Connects the level context to the game manager's levels, returned through the kind-independent
 * manager interface, or null before the manager is initialised.
 */
#include "structure/levels/components/level_game_item_context.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Levels::Components {

ZS_REGISTER_COMPONENT(LevelGameItemContext);

GameItems::ObjectModel::IBaseGameItemManager* LevelGameItemContext::GetIBaseGameItemManager() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? &manager->Levels() : nullptr;
}

}  // namespace Keelwork::GameStructure::Levels::Components
