#pragma once
// Shows a character of the game manager's Characters as text (see ShowGameItemInfo).

#include "structure/game_items/components/abstract_classes/show_game_item_info.h"
#include "structure/characters/object_model/character.h"

namespace Keelwork::GameStructure::Characters::Components {

class ShowCharacterInfo : public GameItems::Components::AbstractClasses::ShowGameItemInfo<ObjectModel::Character> {
    ZS_COMPONENT(ShowCharacterInfo)
public:
    Manager* GetGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::Characters::Components
