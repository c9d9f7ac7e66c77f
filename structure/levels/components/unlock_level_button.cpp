/*
 * Connects a button's click to Unlock and points the shared unlock logic at the game manager's
 * level collection.
 */
#include "structure/levels/components/unlock_level_button.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Levels::Components {

ZS_REGISTER_COMPONENT(UnlockLevelButton);

void UnlockLevelButton::Awake() {
    UnlockGameItemButton::Awake();
    if (auto* button = GetComponent<Engine::Button>()) button->OnClick.AddListener([this] { Unlock(); });
}

UnlockLevelButton::Manager* UnlockLevelButton::GetGameItemManager() {
    GameManager* manager = GameManager::Instance();
    // Null until the game manager exists and is initialised, so callers must check the result.
    return manager && manager->IsInitialised() ? &manager->Levels() : nullptr;
}

}  // namespace Keelwork::GameStructure::Levels::Components
