#pragma once
// A world (in this game a theme), numbered from 1, holding its own levels.

#include "structure/game_items/object_model/game_item.h"
#include "structure/levels/object_model/level_game_item_manager.h"

#include <memory>

namespace Keelwork::GameStructure::Worlds::ObjectModel {

using Levels::ObjectModel::LevelGameItemManager;

class World : public GameItems::ObjectModel::GameItem {
public:
    static constexpr std::string_view ClassName = "World";
    static constexpr std::string_view ClassNameFull = "Keelwork::GameStructure::Worlds::ObjectModel::World";

    std::string IdentifierBase() const override { return "World"; }
    std::string IdentifierBasePrefs() const override { return "W"; }

    // This world's levels; none until the game manager gives it some.
    LevelGameItemManager* Levels() const { return _levels.get(); }
    void SetLevels(std::unique_ptr<LevelGameItemManager> levels) { _levels = std::move(levels); }
    // The stars won over this world's levels.
    int LevelStarCountTotal() const;

private:
    std::unique_ptr<LevelGameItemManager> _levels;
};

}  // namespace Keelwork::GameStructure::Worlds::ObjectModel
