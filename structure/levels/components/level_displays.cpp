/*
 * Registers the seven level displays, which all take their levels from the one lookup defined
 * here.
 */
#include "structure/levels/components/level_displays.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Levels::Components {

ZS_REGISTER_COMPONENT(EnableBasedUponLevel);
ZS_REGISTER_COMPONENT(EnableBasedUponLevelSelected);
ZS_REGISTER_COMPONENT(EnableBasedUponLevelUnlocked);
ZS_REGISTER_COMPONENT(ShowLevelPrefab);
ZS_REGISTER_COMPONENT(InstantiateLevelPrefab);
ZS_REGISTER_COMPONENT(SetImageToLevelSprite);
ZS_REGISTER_COMPONENT(SetSpriteRendererToLevelSprite);

// Null covers two cases, no game manager and one not yet initialised, so that no display reads
// levels before set-up is done.
ObjectModel::LevelGameItemManager* LevelCollection() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? &manager->Levels() : nullptr;
}

}  // namespace Keelwork::GameStructure::Levels::Components
