/*
 * Ties the shared button-creating template to GenericGameItemButton and GenericGameItem, leaving
 * only the source of the items to be supplied; the override returns null while there is no
 * generic-item manager.
 */
#pragma once
// One GenericGameItemButton per item of the generic-item manager.

#include "structure/game_items/components/abstract_classes/create_game_item_buttons.h"
#include "structure/generic_game_items/components/generic_game_item_button.h"

namespace Keelwork::GameStructure::GenericGameItems::Components {

class CreateGenericGameItemButtons
    : public GameItems::Components::AbstractClasses::CreateGameItemButtons<GenericGameItemButton,
                                                                           ObjectModel::GenericGameItem> {
    ZS_COMPONENT(CreateGenericGameItemButtons)
public:
    Manager* GetGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::GenericGameItems::Components
