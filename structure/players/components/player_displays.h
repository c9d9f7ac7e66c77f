#pragma once
// The displays of a player of the game manager's Players: conditions
// (EnableBasedUponPlayer, ...Selected, ...Unlocked), its model
// (ShowPlayerPrefab, InstantiatePlayerPrefab), its picture on a UI image or
// a world sprite, and its text (ShowPlayerInfo). See the generic classes for
// what each does.

#include "structure/game_items/components/abstract_classes/enable_based_upon_game_item.h"
#include "structure/game_items/components/abstract_classes/enable_based_upon_selected.h"
#include "structure/game_items/components/abstract_classes/enable_based_upon_unlocked.h"
#include "structure/game_items/components/abstract_classes/instantiate_prefab.h"
#include "structure/game_items/components/abstract_classes/per_kind_display.h"
#include "structure/game_items/components/abstract_classes/set_sprite.h"
#include "structure/game_items/components/abstract_classes/show_game_item_info.h"
#include "structure/game_items/components/abstract_classes/show_prefab.h"
#include "structure/players/object_model/player.h"
#include "structure/players/object_model/player_game_item_manager.h"

namespace Keelwork::GameStructure::Players::Components {

// The game manager's Players once it is set up, else none.
ObjectModel::PlayerGameItemManager* PlayerCollection();

ZS_PER_KIND_DISPLAY(EnableBasedUponPlayer, EnableBasedUponGameItem, ObjectModel::Player, PlayerCollection);
ZS_PER_KIND_DISPLAY(EnableBasedUponPlayerSelected, EnableBasedUponSelected, ObjectModel::Player, PlayerCollection);
ZS_PER_KIND_DISPLAY(EnableBasedUponPlayerUnlocked, EnableBasedUponUnlocked, ObjectModel::Player, PlayerCollection);
ZS_PER_KIND_DISPLAY(ShowPlayerPrefab, ShowPrefab, ObjectModel::Player, PlayerCollection);
ZS_PER_KIND_DISPLAY(InstantiatePlayerPrefab, InstantiatePrefab, ObjectModel::Player, PlayerCollection);
ZS_PER_KIND_DISPLAY(SetImageToPlayerSprite, SetImageToSprite, ObjectModel::Player, PlayerCollection);
ZS_PER_KIND_DISPLAY(SetSpriteRendererToPlayerSprite, SetSpriteRendererToSprite, ObjectModel::Player, PlayerCollection);
ZS_PER_KIND_DISPLAY(ShowPlayerInfo, ShowGameItemInfo, ObjectModel::Player, PlayerCollection);

}  // namespace Keelwork::GameStructure::Players::Components
