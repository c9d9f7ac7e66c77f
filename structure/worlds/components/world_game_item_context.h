#pragma once
// Stands for one world and does nothing else: other components follow it
// in Reference mode.

#include "structure/game_items/components/abstract_classes/game_item_context_base.h"

namespace Keelwork::GameStructure::Worlds::Components {

class WorldGameItemContext : public GameItems::Components::AbstractClasses::GameItemContextBase {
    ZS_COMPONENT(WorldGameItemContext)
public:
    // The game manager's Worlds once it is set up, else none.
    GameItems::ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::Worlds::Components
