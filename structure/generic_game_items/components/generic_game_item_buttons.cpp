// The generic item's buttons, all reaching the generic-item manager component.

#include "structure/generic_game_items/components/create_generic_game_item_buttons.h"
#include "structure/generic_game_items/components/generic_game_item_button.h"
#include "structure/generic_game_items/components/generic_game_item_manager.h"
#include "structure/generic_game_items/components/unlock_generic_game_item_button.h"

#include "platform/engine/registry.h"
#include "platform/ui/selectable.h"

namespace Keelwork::GameStructure::GenericGameItems::Components {
namespace {

// The singleton is looked up on each call and nothing is cached, so a button can ask before the
// manager exists, get null, and succeed on a later call. The pointer refers to a collection held
// inside the manager and is valid only as long as that manager.
GenericGameItemManager::Items* GenericItems() {
    GenericGameItemManager* manager = GenericGameItemManager::Instance();
    return manager ? &manager->GenericGameItems() : nullptr;
}

}  // namespace

ZS_REGISTER_COMPONENT(GenericGameItemButton);
ZS_REGISTER_COMPONENT(UnlockGenericGameItemButton);
ZS_REGISTER_COMPONENT(CreateGenericGameItemButtons);

// All three components share one lookup, so they work on the same collection and its items.
GenericGameItemButton::Manager* GenericGameItemButton::GetGameItemManager() { return GenericItems(); }
CreateGenericGameItemButtons::Manager* CreateGenericGameItemButtons::GetGameItemManager() { return GenericItems(); }
UnlockGenericGameItemButton::Manager* UnlockGenericGameItemButton::GetGameItemManager() { return GenericItems(); }

void UnlockGenericGameItemButton::Awake() {
    UnlockGameItemButton::Awake();
    // The click is connected after the base has done its own Awake. Without a Button component
    // nothing is connected, and Unlock has to be called some other way.
    if (auto* button = GetComponent<Engine::Button>()) button->OnClick.AddListener([this] { Unlock(); });
}

}  // namespace Keelwork::GameStructure::GenericGameItems::Components
