/*
 * Points the context component at the game manager's characters, looked up afresh on each call;
 * the result is null without a manager or before it is initialised.
 */
#include "structure/characters/components/character_game_item_context.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Characters::Components {

ZS_REGISTER_COMPONENT(CharacterGameItemContext);

GameItems::ObjectModel::IBaseGameItemManager* CharacterGameItemContext::GetIBaseGameItemManager() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? &manager->Characters() : nullptr;
}

}  // namespace Keelwork::GameStructure::Characters::Components
