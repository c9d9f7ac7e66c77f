#pragma once
// A character (in this game a gun): numbered from 1.

#include "structure/game_items/object_model/game_item.h"
#include "structure/game_items/object_model/game_item_manager.h"

namespace Keelwork::GameStructure::Characters::ObjectModel {

class Character : public GameItems::ObjectModel::GameItem {
public:
    std::string IdentifierBase() const override { return "C"; }
};

class CharacterGameItemManager : public GameItems::ObjectModel::GameItemManager<Character> {};

}  // namespace Keelwork::GameStructure::Characters::ObjectModel
