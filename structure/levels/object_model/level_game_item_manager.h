#pragma once
// The levels: all of them, or one world's.

#include "structure/game_items/object_model/game_item_manager.h"
#include "structure/levels/object_model/level.h"

namespace Keelwork::GameStructure::Levels::ObjectModel {

class LevelGameItemManager : public GameItems::ObjectModel::GameItemManager<Level> {
public:
    using GameItemManager::GameItemManager;

protected:
    // Queues LevelChangedMessage and keeps the player's SelectedLevel in step.
    void OnSelectedChanged(Level* newLevel, Level* oldLevel) override;
};

}  // namespace Keelwork::GameStructure::Levels::ObjectModel
