#include "structure/players/components/decrease_lives_when_health_is_zero.h"

#include "platform/engine/registry.h"
#include "structure/players/components/selected_player.h"
#include "structure/players/object_model/player.h"

namespace Keelwork::GameStructure::Players::Components {

ZS_REGISTER_COMPONENT(DecreaseLivesWhenHealthIsZero);

bool DecreaseLivesWhenHealthIsZero::RunMethod(Messages::HealthChangedMessage& message) {
    ObjectModel::Player* player = SelectedPlayer();
    if (message.NewHealth > 0 || !player) return true;
    // A further hit with no lives left takes nothing: lives never go below 0.
    if (player->Lives() > 0) player->SetLives(player->Lives() - 1);
    if (player->Lives() > 0) player->SetHealth(1);
    return true;
}

}  // namespace Keelwork::GameStructure::Players::Components
