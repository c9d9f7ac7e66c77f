#pragma once
// Shows a world of the game manager's Worlds as text (see ShowGameItemInfo).

#include "structure/game_items/components/abstract_classes/show_game_item_info.h"
#include "structure/worlds/object_model/world.h"

namespace Keelwork::GameStructure::Worlds::Components {

class ShowWorldInfo : public GameItems::Components::AbstractClasses::ShowGameItemInfo<ObjectModel::World> {
    ZS_COMPONENT(ShowWorldInfo)
public:
    Manager* GetGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::Worlds::Components
