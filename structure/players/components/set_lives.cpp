/*
 * Turns the component's settings into a life count through StartLives and gives it to the selected
 * player in Start, or does nothing when there is no player.
 */
#include "structure/players/components/set_lives.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "structure/game_manager/game_manager.h"
#include "structure/players/components/selected_player.h"
#include "structure/players/object_model/player.h"

namespace Keelwork::GameStructure::Players::Components {

ZS_REGISTER_COMPONENT(SetLives);

void SetLives::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, UseGlobalLifeCount);
    ZS_FIELD(v, Lives);
}

void SetLives::Start() {
    if (ObjectModel::Player* player = SelectedPlayer())
        player->SetLives(StartLives(UseGlobalLifeCount, Lives, GetGameObject()));
}

int StartLives(bool useGlobalLifeCount, int lives, const Engine::GameObject& owner) {
    GameManager* manager = GameManager::Instance();
    // With the flag on but no game manager, the count falls back to lives. The zero check below
    // covers both sources: a DefaultLives of -2 gives 0 and a warning.
    const int count = useGlobalLifeCount && manager ? manager->DefaultLives : lives;
    if (count >= 0) return count;
    Engine::Log::Warning("{}: a life count of {} is below zero; no lives are given", owner.Name(), count);
    return 0;
}

}  // namespace Keelwork::GameStructure::Players::Components
