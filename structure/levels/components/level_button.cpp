/*
 * Extends the common item button with star display and an advert on click. Awake finds the star
 * objects by name and keeps references to them; SetupDisplay later switches them to match the
 * level's unlock state and star mask. The levels come from the game manager once it is
 * initialised.
 */
#include "structure/levels/components/level_button.h"

#include "core/game_objects/game_object_helper.h"
#include "platform/engine/registry.h"
#include "platform/ui/selectable.h"
#include "shell/advertising/ad_empty.h"
#include "structure/game_manager/game_manager.h"

#include <string>

namespace Keelwork::GameStructure::Levels::Components {

ZS_REGISTER_COMPONENT(LevelButton);

using GameObjects::GameObjectHelper;

void LevelButton::Awake() {
    Engine::GameObject* object = &GetGameObject();
    // The star objects are looked up before the base Awake, so that they are in place should it
    // refresh the display. Child names count from 1: index 0 looks for "Star1Won" and
    // "Star1NotWon".
    _starsWon = GameObjectHelper::GetChildNamedGameObject(object, "StarsWon", true);
    for (std::size_t i = 0; i < _starWon.size(); ++i) {
        const std::string star = "Star" + std::to_string(i + 1);
        _starWon[i] = GameObjectHelper::GetChildNamedGameObject(object, star + "Won", true);
        _starNotWon[i] = GameObjectHelper::GetChildNamedGameObject(object, star + "NotWon", true);
    }
    GameItemButton::Awake();
    if (auto* button = GetComponent<Engine::Button>())
        button->OnClick.AddListener([] {
            // The advert singleton is fetched at each click, so it may appear after this button;
            // without it the click shows no advert.
            if (AdEmpty* ads = AdEmpty::Instance()) ads->ADShowNative();
        });
}

void LevelButton::SetupDisplay() {
    GameItemButton::SetupDisplay();
    const ObjectModel::Level* level = GetGameItem<ObjectModel::Level>();
    // Without a level the star objects keep their present state.
    if (!level) return;
    GameObjectHelper::SafeSetActive(_starsWon.Get(), level->IsUnlocked());
    for (std::size_t i = 0; i < _starWon.size(); ++i) {
        // Index i is star i + 1. A mask of 5 shows stars 1 and 3 as won and 2 and 4 as not won;
        // bits above the fourth are ignored.
        const bool won = (level->StarsWon() & (1 << i)) != 0;
        GameObjectHelper::SafeSetActive(_starWon[i].Get(), won);
        GameObjectHelper::SafeSetActive(_starNotWon[i].Get(), !won);
    }
}

LevelButton::Manager* LevelButton::GetGameItemManager() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? &manager->Levels() : nullptr;
}

}  // namespace Keelwork::GameStructure::Levels::Components
