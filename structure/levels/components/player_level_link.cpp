/*
 * Forwards the kit player's health, pause and death to the current player item and the level
 * manager. Both are looked up on each call, so calls made while either is absent change nothing.
 */
#include "structure/levels/components/player_level_link.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/level_manager.h"
#include "structure/players/object_model/player.h"

namespace Keelwork::GameStructure::Levels::Components {

ZS_REGISTER_COMPONENT(PlayerLevelLink);

namespace {

// Whatever Player() returns is passed on, so both users test the result for null before touching
// health.
Players::ObjectModel::Player* CurrentPlayer() {
    GameManager* game = GameManager::Instance();
    return game ? game->Player() : nullptr;
}

}  // namespace

void PlayerLevelLink::SetPlayerHealth(float health) {
    if (auto* player = CurrentPlayer()) player->SetHealth(health);
}

// Without a player item the kit keeps its own count: full health.
float PlayerLevelLink::PlayerHealth() const {
    const auto* player = CurrentPlayer();
    return player ? player->Health() : 1.0f;
}

void PlayerLevelLink::PauseLevel() {
    if (LevelManager* level = LevelManager::Instance()) level->PauseLevel();
}

void PlayerLevelLink::PlayerDied() {
    if (LevelManager* level = LevelManager::Instance()) level->GameOver(false, 0);
}

}  // namespace Keelwork::GameStructure::Levels::Components
