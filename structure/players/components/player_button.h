#pragma once
// A player in a selection menu: the common item button for the game
// manager's Players.

#include "structure/game_items/components/abstract_classes/game_item_button.h"
#include "structure/players/object_model/player.h"

namespace Keelwork::GameStructure::Players::Components {

class PlayerButton : public GameItems::Components::AbstractClasses::GameItemButton<ObjectModel::Player> {
    ZS_COMPONENT(PlayerButton)
public:
    PlayerButton() : GameItemButton("Player") {}

    Manager* GetGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::Players::Components
