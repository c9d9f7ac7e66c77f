/*
 * Gives the generic button list its characters to walk; its Awake makes no buttons on null, so the
 * game manager must be initialised before that.
 */
#include "structure/characters/components/create_character_buttons.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Characters::Components {

ZS_REGISTER_COMPONENT(CreateCharacterButtons);

CreateCharacterButtons::Manager* CreateCharacterButtons::GetGameItemManager() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? &manager->Characters() : nullptr;
}

}  // namespace Keelwork::GameStructure::Characters::Components
