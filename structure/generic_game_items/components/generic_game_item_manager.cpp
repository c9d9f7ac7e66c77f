/*
 * Exposes the generic-item settings as fields and, at set-up, fills the manager's collection from
 * them when automatic creation is switched on; otherwise the collection is left untouched.
 */
#include "structure/generic_game_items/components/generic_game_item_manager.h"

#include "platform/engine/registry.h"

namespace Keelwork::GameStructure::GenericGameItems::Components {

ZS_REGISTER_COMPONENT(GenericGameItemManager);

void GenericGameItemManager::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, AutoCreateItems);
    ZS_FIELD(v, NumberOfItems);
    ZS_FIELD(v, UnlockMode);
    ZS_FIELD(v, CoinsToUnlock);
}

void GenericGameItemManager::GameSetup() {
    SingletonPersistant::GameSetup();
    if (!AutoCreateItems) return;
    // Only Coins mode passes the configured price. With CoinsToUnlock at 10, Coins passes 10,
    // while the other modes pass -1.
    const bool byCoins = UnlockMode == GameItems::ObjectModel::GameItem::UnlockModeType::Coins;
    _genericGameItems.Load(1, NumberOfItems, byCoins ? CoinsToUnlock : -1, false);
}

}  // namespace Keelwork::GameStructure::GenericGameItems::Components
