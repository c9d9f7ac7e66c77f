#pragma once
// A world in a selection menu: the common item button for the game
// manager's Worlds.

#include "structure/game_items/components/abstract_classes/game_item_button.h"
#include "structure/worlds/object_model/world.h"

namespace Keelwork::GameStructure::Worlds::Components {

class WorldButton : public GameItems::Components::AbstractClasses::GameItemButton<ObjectModel::World> {
    ZS_COMPONENT(WorldButton)
public:
    WorldButton() : GameItemButton("World") {}

    Manager* GetGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::Worlds::Components
