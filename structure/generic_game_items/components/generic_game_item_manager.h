#pragma once
// Holds the game's generic items for the whole run, next to the game
// manager's players, worlds, levels and characters. With AutoCreateItems it
// loads items 1 to NumberOfItems from their configuration assets at set-up.

#include "core/game_objects/components/singleton.h"
#include "structure/game_items/object_model/game_item_manager.h"
#include "structure/generic_game_items/object_model/generic_game_item.h"

namespace Keelwork::GameStructure::GenericGameItems::Components {

class GenericGameItemManager : public GameObjects::Components::SingletonPersistant<GenericGameItemManager> {
    ZS_COMPONENT(GenericGameItemManager)
public:
    using GameItem = GameItems::ObjectModel::GameItem;
    using Items = GameItems::ObjectModel::GameItemManager<ObjectModel::GenericGameItem, GameItem>;

    bool AutoCreateItems = false;
    int NumberOfItems = 10;
    GameItem::UnlockModeType UnlockMode = GameItem::UnlockModeType::Custom;
    int CoinsToUnlock = 10;

    void Fields(Engine::FieldVisitor& v) override;
    void GameSetup() override;

    // Empty until loaded.
    Items& GenericGameItems() { return _genericGameItems; }

private:
    Items _genericGameItems;
};

}  // namespace Keelwork::GameStructure::GenericGameItems::Components
