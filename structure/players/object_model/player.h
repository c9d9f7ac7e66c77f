/*
 * Defines the game item for a player, whose identifier base is "P", and a manager type that holds
 * such items through the generic collection.
 */
#pragma once
// A player: numbered from 0.

#include "structure/game_items/object_model/game_item.h"
#include "structure/game_items/object_model/game_item_manager.h"

namespace Keelwork::GameStructure::Players::ObjectModel {

class Player : public GameItems::ObjectModel::GameItem {
public:
    std::string IdentifierBase() const override { return "P"; }
};

class PlayerGameItemManager : public GameItems::ObjectModel::GameItemManager<Player> {};

}  // namespace Keelwork::GameStructure::Players::ObjectModel
