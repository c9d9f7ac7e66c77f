/*
 * Builds a level on the shared game item, with "L" as its identifier base, and names the
 * collection type that holds levels.
 */
#pragma once
// A level: numbered from 1.

#include "structure/game_items/object_model/game_item.h"
#include "structure/game_items/object_model/game_item_manager.h"

namespace Keelwork::GameStructure::Levels::ObjectModel {

class Level : public GameItems::ObjectModel::GameItem {
public:
    std::string IdentifierBase() const override { return "L"; }
};

class LevelGameItemManager : public GameItems::ObjectModel::GameItemManager<Level> {};

}  // namespace Keelwork::GameStructure::Levels::ObjectModel
