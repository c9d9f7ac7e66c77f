#pragma once
// One WorldButton per world of the game manager's collection (the scene to load is "Menu" until set).

#include "structure/game_items/components/abstract_classes/create_game_item_buttons.h"
#include "structure/worlds/components/world_button.h"

namespace Keelwork::GameStructure::Worlds::Components {

class CreateWorldButtons
    : public GameItems::Components::AbstractClasses::CreateGameItemButtons<WorldButton, ObjectModel::World> {
    ZS_COMPONENT(CreateWorldButtons)
public:
    CreateWorldButtons() : CreateGameItemButtons("Menu") {}
    Manager* GetGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::Worlds::Components
