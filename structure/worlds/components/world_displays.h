#pragma once
// The displays of a world of the game manager's Worlds: conditions
// (EnableBasedUponWorld, ...Selected, ...Unlocked), its model
// (ShowWorldPrefab, InstantiateWorldPrefab) and its picture on a UI image or
// a world sprite. See the generic classes for what each does.

#include "structure/game_items/components/abstract_classes/enable_based_upon_game_item.h"
#include "structure/game_items/components/abstract_classes/enable_based_upon_selected.h"
#include "structure/game_items/components/abstract_classes/enable_based_upon_unlocked.h"
#include "structure/game_items/components/abstract_classes/instantiate_prefab.h"
#include "structure/game_items/components/abstract_classes/per_kind_display.h"
#include "structure/game_items/components/abstract_classes/set_sprite.h"
#include "structure/game_items/components/abstract_classes/show_prefab.h"
#include "structure/worlds/object_model/world.h"
#include "structure/worlds/object_model/world_game_item_manager.h"

namespace Keelwork::GameStructure::Worlds::Components {

// The game manager's Worlds once it is set up, else none.
ObjectModel::WorldGameItemManager* WorldCollection();

ZS_PER_KIND_DISPLAY(EnableBasedUponWorld, EnableBasedUponGameItem, ObjectModel::World, WorldCollection);
ZS_PER_KIND_DISPLAY(EnableBasedUponWorldSelected, EnableBasedUponSelected, ObjectModel::World, WorldCollection);
ZS_PER_KIND_DISPLAY(EnableBasedUponWorldUnlocked, EnableBasedUponUnlocked, ObjectModel::World, WorldCollection);
ZS_PER_KIND_DISPLAY(ShowWorldPrefab, ShowPrefab, ObjectModel::World, WorldCollection);
ZS_PER_KIND_DISPLAY(InstantiateWorldPrefab, InstantiatePrefab, ObjectModel::World, WorldCollection);
ZS_PER_KIND_DISPLAY(SetImageToWorldSprite, SetImageToSprite, ObjectModel::World, WorldCollection);
ZS_PER_KIND_DISPLAY(SetSpriteRendererToWorldSprite, SetSpriteRendererToSprite, ObjectModel::World, WorldCollection);

}  // namespace Keelwork::GameStructure::Worlds::Components
