/*
 * Shows or hides an icon by the player's lives, sending the state at start through the same
 * RunMethod that handles later changes.
 */
#include "structure/players/components/enable_based_upon_number_of_lives.h"

#include "platform/engine/registry.h"
#include "structure/players/components/selected_player.h"
#include "structure/players/object_model/player.h"

namespace Keelwork::GameStructure::Players::Components {

ZS_REGISTER_COMPONENT(EnableBasedUponNumberOfLives);

void EnableBasedUponNumberOfLives::Fields(Engine::FieldVisitor& v) {
    EnableDisableGameObjectMessaging::Fields(v);
    ZS_FIELD(v, Lives);
}

void EnableBasedUponNumberOfLives::Start() {
    EnableDisableGameObjectMessaging::Start();
    const ObjectModel::Player* player = SelectedPlayer();
    // No selected player counts as 0 lives.
    const int lives = player ? player->Lives() : 0;
    // Nothing has changed yet, so new and old are equal; with 2 lives, an icon whose Lives is 3
    // fails its condition.
    Messages::LivesChangedMessage current(lives, lives);
    RunMethod(current);
}

}  // namespace Keelwork::GameStructure::Players::Components
