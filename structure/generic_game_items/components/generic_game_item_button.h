#pragma once
// A generic item in a selection menu: the common item button for the
// generic-item manager's GenericGameItems.

#include "structure/game_items/components/abstract_classes/game_item_button.h"
#include "structure/generic_game_items/object_model/generic_game_item.h"

namespace Keelwork::GameStructure::GenericGameItems::Components {

class GenericGameItemButton
    : public GameItems::Components::AbstractClasses::GameItemButton<ObjectModel::GenericGameItem> {
    ZS_COMPONENT(GenericGameItemButton)
public:
    GenericGameItemButton() : GameItemButton("GenericGameItem") {}

    Manager* GetGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::GenericGameItems::Components
