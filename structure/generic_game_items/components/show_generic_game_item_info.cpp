/*
 * Registers the text display for generic items and gives it their collection, looked up through
 * the manager singleton on each call and null without one.
 */
#include "structure/generic_game_items/components/show_generic_game_item_info.h"

#include "platform/engine/registry.h"

namespace Keelwork::GameStructure::GenericGameItems::Components {

ZS_REGISTER_COMPONENT(ShowGenericGameItemInfo);

GenericGameItemManager::Items* GenericGameItemCollection() {
    GenericGameItemManager* manager = GenericGameItemManager::Instance();
    return manager ? &manager->GenericGameItems() : nullptr;
}

}  // namespace Keelwork::GameStructure::GenericGameItems::Components
