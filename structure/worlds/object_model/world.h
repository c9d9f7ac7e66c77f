#pragma once
// A world (in this game a theme): numbered from 1, holding its own levels.

#include "structure/game_items/object_model/game_item.h"
#include "structure/game_items/object_model/game_item_manager.h"
#include "structure/levels/object_model/level.h"

#include <memory>

namespace Keelwork::GameStructure::Worlds::ObjectModel {

using Levels::ObjectModel::LevelGameItemManager;

class World : public GameItems::ObjectModel::GameItem {
public:
    std::string IdentifierBase() const override { return "W"; }

    // This world's levels; none until the game manager gives it some.
    LevelGameItemManager* Levels() const { return _levels.get(); }
    void SetLevels(std::unique_ptr<LevelGameItemManager> levels) { _levels = std::move(levels); }

private:
    std::unique_ptr<LevelGameItemManager> _levels;
};

class WorldGameItemManager : public GameItems::ObjectModel::GameItemManager<World> {};

}  // namespace Keelwork::GameStructure::Worlds::ObjectModel
