#pragma once
// A character in a selection menu: the common item button for the game
// manager's Characters.

#include "structure/game_items/components/abstract_classes/game_item_button.h"
#include "structure/characters/object_model/character.h"

namespace Keelwork::GameStructure::Characters::Components {

class CharacterButton : public GameItems::Components::AbstractClasses::GameItemButton<ObjectModel::Character> {
    ZS_COMPONENT(CharacterButton)
public:
    CharacterButton() : GameItemButton("Character") {}

    Manager* GetGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::Characters::Components
