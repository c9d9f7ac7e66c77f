/*
 * Registers the world display components with the engine and defines their shared source of
 * worlds. WorldCollection asks the game manager at each call, so a caller that gets null before
 * the manager is initialised can ask again later.
 */
#include "structure/worlds/components/world_displays.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Worlds::Components {

ZS_REGISTER_COMPONENT(EnableBasedUponWorld);
ZS_REGISTER_COMPONENT(EnableBasedUponWorldSelected);
ZS_REGISTER_COMPONENT(EnableBasedUponWorldUnlocked);
ZS_REGISTER_COMPONENT(ShowWorldPrefab);
ZS_REGISTER_COMPONENT(InstantiateWorldPrefab);
ZS_REGISTER_COMPONENT(SetImageToWorldSprite);
ZS_REGISTER_COMPONENT(SetSpriteRendererToWorldSprite);

ObjectModel::WorldGameItemManager* WorldCollection() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? &manager->Worlds() : nullptr;
}

}  // namespace Keelwork::GameStructure::Worlds::Components
