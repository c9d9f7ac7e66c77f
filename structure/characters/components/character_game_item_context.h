#pragma once
// Stands for one character and does nothing else: other components follow it
// in Reference mode.

#include "structure/game_items/components/abstract_classes/game_item_context_base.h"

namespace Keelwork::GameStructure::Characters::Components {

class CharacterGameItemContext : public GameItems::Components::AbstractClasses::GameItemContextBase {
    ZS_COMPONENT(CharacterGameItemContext)
public:
    // The game manager's Characters once it is set up, else none.
    GameItems::ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() override;
};

}  // namespace Keelwork::GameStructure::Characters::Components
