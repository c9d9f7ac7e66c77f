#pragma once
// Stands for one level and does nothing else: other components follow it
// in Reference mode.

#include "structure/game_items/components/abstract_classes/game_item_context_base.h"

namespace Keelwork::GameStructure::Levels::Components {

class LevelGameItemContext : public GameItems::Components::AbstractClasses::GameItemContextBase {
    ZS_COMPONENT(LevelGameItemContext)
public:
    // The game manager's Levels once it is set up, else none.
    GameItems::ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::Levels::Components
