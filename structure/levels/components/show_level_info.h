#pragma once
// Shows a level of the game manager's Levels as text (see ShowGameItemInfo).

#include "structure/game_items/components/abstract_classes/show_game_item_info.h"
#include "structure/levels/object_model/level.h"

namespace Keelwork::GameStructure::Levels::Components {

class ShowLevelInfo : public GameItems::Components::AbstractClasses::ShowGameItemInfo<ObjectModel::Level> {
    ZS_COMPONENT(ShowLevelInfo)
public:
    Manager* GetGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::Levels::Components
