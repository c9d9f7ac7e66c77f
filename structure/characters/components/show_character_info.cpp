/*
 * Supplies the generic item text with the game manager's characters, looked up on each call; null
 * stands for a manager absent or not initialised.
 */
#include "structure/characters/components/show_character_info.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Characters::Components {

ZS_REGISTER_COMPONENT(ShowCharacterInfo);

ShowCharacterInfo::Manager* ShowCharacterInfo::GetGameItemManager() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? &manager->Characters() : nullptr;
}

}  // namespace Keelwork::GameStructure::Characters::Components
