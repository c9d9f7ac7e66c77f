#pragma once
// One CharacterButton per character of the game manager's collection.

#include "structure/game_items/components/abstract_classes/create_game_item_buttons.h"
#include "structure/characters/components/character_button.h"

namespace Keelwork::GameStructure::Characters::Components {

class CreateCharacterButtons
    : public GameItems::Components::AbstractClasses::CreateGameItemButtons<CharacterButton, ObjectModel::Character> {
    ZS_COMPONENT(CreateCharacterButtons)
public:
    Manager* GetGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::Characters::Components
