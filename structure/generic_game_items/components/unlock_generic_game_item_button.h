/*
 * Binds the shared unlock button to GenericGameItem and passes its base that kind's name; the
 * overrides add the click connection at Awake and point the button at the generic-item manager's
 * collection.
 */
#pragma once
// Spends coins on a generic item (see UnlockGameItemButton).

#include "structure/game_items/components/abstract_classes/unlock_game_item_button.h"
#include "structure/generic_game_items/object_model/generic_game_item.h"

namespace Keelwork::GameStructure::GenericGameItems::Components {

class UnlockGenericGameItemButton
    : public GameItems::Components::AbstractClasses::UnlockGameItemButton<ObjectModel::GenericGameItem> {
    ZS_COMPONENT(UnlockGenericGameItemButton)
public:
    UnlockGenericGameItemButton() : UnlockGameItemButton("GenericGameItem") {}

    void Awake() override;
    Manager* GetGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::GenericGameItems::Components
