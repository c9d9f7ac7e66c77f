/*
 * Works out where the selected level stands by asking the active game manager's collections for
 * the item after the selected one, and turns a completed level into an unlock or a won game.
 * Levels() is the selected world's own collection when it has one, so the end of a world and the
 * end of the game are separate tests.
 */
#include "structure/game_manager/game_helper.h"

#include "core/preferences/preferences_factory.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure {
namespace {

GameManager* Manager() { return GameManager::Instance(); }

// Opens an item that unlocks by completion; nothing for none or any other.
void UnlockByCompletion(GameItems::ObjectModel::GameItem* item) {
    if (!item || !item->UnlockWithCompletion()) return;
    item->SetIsUnlocked(true);
    item->UpdatePlayerPrefs();
}

}  // namespace

bool GameHelper::IsUsingWorlds() { return GameManager::IsActive() && Manager()->Worlds().Count() > 0; }

bool GameHelper::IsCurrentLevelLastInGame() {
    if (!GameManager::IsActive()) return false;
    return !Manager()->Levels().GetNextItem() && (!IsUsingWorlds() || !Manager()->Worlds().GetNextItem());
}

bool GameHelper::IsCurrentLevelLastInWorld() { return IsUsingWorlds() && !Manager()->Levels().GetNextItem(); }

bool GameHelper::IsNextWorldUnlocked() {
    if (!IsUsingWorlds()) return false;
    const Worlds::ObjectModel::World* next = Manager()->Worlds().GetNextItem();
    return next && next->IsUnlocked();
}

void GameHelper::ProcessCurrentLevelComplete() {
    if (!GameManager::IsActive()) return;
    // With no level selected nothing was completed: an empty collection must
    // not read as the last level of the game.
    if (Manager()->Levels().Selected()) {
        // With two worlds of three levels, finishing level 3 of world 1 finds no next level but a
        // next world, so world 2 is opened; finishing level 3 of world 2 finds neither and wins
        // the game.
        Players::ObjectModel::Player* player = Manager()->Player();
        Worlds::ObjectModel::World* nextWorld = IsUsingWorlds() ? Manager()->Worlds().GetNextItem() : nullptr;
        Levels::ObjectModel::Level* nextLevel = Manager()->Levels().GetNextItem();
        if (IsCurrentLevelLastInGame()) {
            if (player) {
                player->SetIsGameWon(true);
                player->UpdatePlayerPrefs();
            }
        } else if (IsCurrentLevelLastInWorld()) {
            UnlockByCompletion(nextWorld);
        } else {
            UnlockByCompletion(nextLevel);
        }
    }
    // The unlock and the win above only update preference values; this one call saves them.
    Preferences::PreferencesFactory::Save();
}

}  // namespace Keelwork::GameStructure
