/*
 * Connects a click on the object's own button to the generic unlock, which gets the character
 * collection from here.
 */
#include "structure/characters/components/unlock_character_button.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Characters::Components {

ZS_REGISTER_COMPONENT(UnlockCharacterButton);

void UnlockCharacterButton::Awake() {
    // The override replaces the base Awake, so the base setup has to be called explicitly, here
    // before clicks are wired.
    UnlockGameItemButton::Awake();
    if (auto* button = GetComponent<Engine::Button>()) button->OnClick.AddListener([this] { Unlock(); });
}

UnlockCharacterButton::Manager* UnlockCharacterButton::GetGameItemManager() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? &manager->Characters() : nullptr;
}

}  // namespace Keelwork::GameStructure::Characters::Components
