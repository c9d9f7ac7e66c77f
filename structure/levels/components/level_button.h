#pragma once
// A level in a level menu: the common item button plus its won stars
// ("StarsWon", and "StarNWon"/"StarNNotWon" for stars 1..4 by the bits of
// the level's StarsWon mask), and the native advert on every click.

#include "structure/game_items/components/abstract_classes/game_item_button.h"
#include "structure/levels/object_model/level.h"

#include <array>

namespace Keelwork::GameStructure::Levels::Components {

class LevelButton : public GameItems::Components::AbstractClasses::GameItemButton<ObjectModel::Level> {
    ZS_COMPONENT(LevelButton)
public:
    LevelButton() : GameItemButton("Level") {}

    void Awake() override;
    void SetupDisplay() override;
    Manager* GetGameItemManager() override;

private:
    Engine::Ref<Engine::GameObject> _starsWon;
    std::array<Engine::Ref<Engine::GameObject>, 4> _starWon;
    std::array<Engine::Ref<Engine::GameObject>, 4> _starNotWon;
};

}  // namespace Keelwork::GameStructure::Levels::Components
