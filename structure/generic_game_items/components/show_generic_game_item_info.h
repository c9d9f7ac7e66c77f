#pragma once
// Shows a generic item of the generic-item manager as text (see ShowGameItemInfo).

#include "structure/game_items/components/abstract_classes/per_kind_display.h"
#include "structure/game_items/components/abstract_classes/show_game_item_info.h"
#include "structure/generic_game_items/components/generic_game_item_manager.h"

namespace Keelwork::GameStructure::GenericGameItems::Components {

// The generic-item manager's items, or none without that manager.
GenericGameItemManager::Items* GenericGameItemCollection();

ZS_PER_KIND_DISPLAY(ShowGenericGameItemInfo, ShowGameItemInfo, ObjectModel::GenericGameItem, GenericGameItemCollection);

}  // namespace Keelwork::GameStructure::GenericGameItems::Components
