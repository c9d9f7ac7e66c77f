/*
 * Sets the selected player's health once, in Start; without a game manager or a player it does
 * nothing. Health is an int, widened to float here.
 */
#include "structure/players/components/set_health.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"
#include "structure/players/object_model/player.h"

namespace Keelwork::GameStructure::Players::Components {

ZS_REGISTER_COMPONENT(SetHealth);

void SetHealth::Start() {
    GameManager* game = GameManager::Instance();
    if (auto* player = game ? game->Player() : nullptr) player->SetHealth(static_cast<float>(Health));
}

}  // namespace Keelwork::GameStructure::Players::Components
