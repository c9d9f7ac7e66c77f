#pragma once
// Spends coins on a gun of the game manager's Characters (see UnlockGameItemButton).

#include "structure/game_items/components/abstract_classes/unlock_game_item_button.h"
#include "structure/characters/object_model/character.h"

namespace Keelwork::GameStructure::Characters::Components {

class UnlockCharacterButton : public GameItems::Components::AbstractClasses::UnlockGameItemButton<ObjectModel::Character> {
    ZS_COMPONENT(UnlockCharacterButton)
public:
    UnlockCharacterButton() : UnlockGameItemButton("Character") {}

    void Awake() override;
    Manager* GetGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::Characters::Components
