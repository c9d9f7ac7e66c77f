#pragma once
// The displays of a level of the game manager's Levels: conditions
// (EnableBasedUponLevel, ...Selected, ...Unlocked), its model
// (ShowLevelPrefab, InstantiateLevelPrefab) and its picture on a UI image or
// a world sprite. See the generic classes for what each does.

#include "structure/game_items/components/abstract_classes/enable_based_upon_game_item.h"
#include "structure/game_items/components/abstract_classes/enable_based_upon_selected.h"
#include "structure/game_items/components/abstract_classes/enable_based_upon_unlocked.h"
#include "structure/game_items/components/abstract_classes/instantiate_prefab.h"
#include "structure/game_items/components/abstract_classes/per_kind_display.h"
#include "structure/game_items/components/abstract_classes/set_sprite.h"
#include "structure/game_items/components/abstract_classes/show_prefab.h"
#include "structure/levels/object_model/level.h"
#include "structure/levels/object_model/level_game_item_manager.h"

namespace Keelwork::GameStructure::Levels::Components {

// The game manager's Levels once it is set up, else none.
ObjectModel::LevelGameItemManager* LevelCollection();

ZS_PER_KIND_DISPLAY(EnableBasedUponLevel, EnableBasedUponGameItem, ObjectModel::Level, LevelCollection);
ZS_PER_KIND_DISPLAY(EnableBasedUponLevelSelected, EnableBasedUponSelected, ObjectModel::Level, LevelCollection);
ZS_PER_KIND_DISPLAY(EnableBasedUponLevelUnlocked, EnableBasedUponUnlocked, ObjectModel::Level, LevelCollection);
ZS_PER_KIND_DISPLAY(ShowLevelPrefab, ShowPrefab, ObjectModel::Level, LevelCollection);
ZS_PER_KIND_DISPLAY(InstantiateLevelPrefab, InstantiatePrefab, ObjectModel::Level, LevelCollection);
ZS_PER_KIND_DISPLAY(SetImageToLevelSprite, SetImageToSprite, ObjectModel::Level, LevelCollection);
ZS_PER_KIND_DISPLAY(SetSpriteRendererToLevelSprite, SetSpriteRendererToSprite, ObjectModel::Level, LevelCollection);

}  // namespace Keelwork::GameStructure::Levels::Components
