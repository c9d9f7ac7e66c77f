#pragma once
// Spends coins on a world of the game manager's Worlds (see UnlockGameItemButton).

#include "structure/game_items/components/abstract_classes/unlock_game_item_button.h"
#include "structure/worlds/object_model/world.h"

namespace Keelwork::GameStructure::Worlds::Components {

class UnlockWorldButton : public GameItems::Components::AbstractClasses::UnlockGameItemButton<ObjectModel::World> {
    ZS_COMPONENT(UnlockWorldButton)
public:
    UnlockWorldButton() : UnlockGameItemButton("World") {}

    void Awake() override;
    Manager* GetGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::Worlds::Components
