#pragma once
// The worlds.

#include "structure/game_items/object_model/game_item_manager.h"
#include "structure/worlds/object_model/world.h"

namespace Keelwork::GameStructure::Worlds::ObjectModel {

class WorldGameItemManager : public GameItems::ObjectModel::GameItemManager<World> {
public:
    using GameItemManager::GameItemManager;

protected:
    // Queues WorldChangedMessage and keeps the player's SelectedWorld in step.
    void OnSelectedChanged(World* newWorld, World* oldWorld) override;
};

}  // namespace Keelwork::GameStructure::Worlds::ObjectModel
