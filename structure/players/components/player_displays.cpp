/*
 * Registers the player display components by name and gives them one shared way to reach the game
 * manager's players.
 */
#include "structure/players/components/player_displays.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Players::Components {

ZS_REGISTER_COMPONENT(EnableBasedUponPlayer);
ZS_REGISTER_COMPONENT(EnableBasedUponPlayerSelected);
ZS_REGISTER_COMPONENT(EnableBasedUponPlayerUnlocked);
ZS_REGISTER_COMPONENT(ShowPlayerPrefab);
ZS_REGISTER_COMPONENT(InstantiatePlayerPrefab);
ZS_REGISTER_COMPONENT(SetImageToPlayerSprite);
ZS_REGISTER_COMPONENT(SetSpriteRendererToPlayerSprite);
ZS_REGISTER_COMPONENT(ShowPlayerInfo);

// Null while there is no game manager or it is not yet initialised, so a caller must test the
// pointer; the collection still belongs to the manager.
ObjectModel::PlayerGameItemManager* PlayerCollection() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? &manager->Players() : nullptr;
}

}  // namespace Keelwork::GameStructure::Players::Components
