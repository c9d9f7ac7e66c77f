/*
 * Supplies the level menu's button creator with the game manager's levels, or null until that
 * manager exists and reports itself initialised.
 */
#include "structure/levels/components/create_level_buttons.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Levels::Components {

ZS_REGISTER_COMPONENT(CreateLevelButtons);

CreateLevelButtons::Manager* CreateLevelButtons::GetGameItemManager() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? &manager->Levels() : nullptr;
}

}  // namespace Keelwork::GameStructure::Levels::Components
