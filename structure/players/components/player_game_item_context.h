#pragma once
// Stands for one player and does nothing else: other components follow it
// in Reference mode.

#include "structure/game_items/components/abstract_classes/game_item_context_base.h"

namespace Keelwork::GameStructure::Players::Components {

class PlayerGameItemContext : public GameItems::Components::AbstractClasses::GameItemContextBase {
    ZS_COMPONENT(PlayerGameItemContext)
public:
    // The game manager's Players once it is set up, else none.
    GameItems::ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::Players::Components
