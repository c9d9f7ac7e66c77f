/*
 * Connects a UI button to the unlocking of a world and supplies the world collection, which is
 * null until the game manager is initialised.
 */
#include "structure/worlds/components/unlock_world_button.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Worlds::Components {

ZS_REGISTER_COMPONENT(UnlockWorldButton);

void UnlockWorldButton::Awake() {
    UnlockGameItemButton::Awake();
    // An object without a Button gets no listener, and Unlock then has to be called from
    // elsewhere.
    if (auto* button = GetComponent<Engine::Button>()) button->OnClick.AddListener([this] { Unlock(); });
}

UnlockWorldButton::Manager* UnlockWorldButton::GetGameItemManager() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? &manager->Worlds() : nullptr;
}

}  // namespace Keelwork::GameStructure::Worlds::Components
