#pragma once
// Spends coins on a level of the game manager's Levels (see UnlockGameItemButton).

#include "structure/game_items/components/abstract_classes/unlock_game_item_button.h"
#include "structure/levels/object_model/level.h"

namespace Keelwork::GameStructure::Levels::Components {

class UnlockLevelButton : public GameItems::Components::AbstractClasses::UnlockGameItemButton<ObjectModel::Level> {
    ZS_COMPONENT(UnlockLevelButton)
public:
    UnlockLevelButton() : UnlockGameItemButton("Level") {}

    void Awake() override;
    Manager* GetGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::Levels::Components
