#pragma once
// One LevelButton per level of the game manager's collection (the scene to load is "Game" until set).

#include "structure/game_items/components/abstract_classes/create_game_item_buttons.h"
#include "structure/levels/components/level_button.h"

namespace Keelwork::GameStructure::Levels::Components {

class CreateLevelButtons
    : public GameItems::Components::AbstractClasses::CreateGameItemButtons<LevelButton, ObjectModel::Level> {
    ZS_COMPONENT(CreateLevelButtons)
public:
    CreateLevelButtons() : CreateGameItemButtons("Game") {}
    Manager* GetGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::Levels::Components
