/*
 * Applies rewards to the live game objects and makes them permanent. Each grant follows one order:
 * change the object, let it write its preferences, then SaveNow, because a save made earlier would
 * miss the change. Without an active game manager the grants return without writing anything. A
 * gun's video count is kept in preferences under a key built from its name, and
 * CountDownSelectedGun lowers it until UnlockSelectedGun takes over.
 */
#include "shell/advertising/reward_grants.h"

#include "core/preferences/preferences_factory.h"
#include "platform/log.h"
#include "presentation/localisation/localise_text.h"
#include "structure/characters/object_model/character.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/object_model/level.h"
#include "structure/players/object_model/player.h"
#include "structure/worlds/object_model/world.h"

using Keelwork::GameStructure::GameManager;
using Keelwork::GameStructure::Characters::ObjectModel::Character;
using Keelwork::Preferences::PreferencesFactory;

namespace {

// Buttons showing the item hear of it first; then the item is opened and
// written whether or not a button was there to do it.
template <class Manager>
void UnlockEach(Manager& items) {
    // Does not save by itself: the caller saves once after its loops, which avoids waiting for the
    // disk at every item.
    for (const auto& item : items.Items()) {
        items.Unlocked(item.get());
        item->SetIsUnlocked(true);
        item->UpdatePlayerPrefs();
    }
}

}  // namespace

void RewardGrants::SaveNow() { PreferencesFactory::SaveAndWait(); }

void RewardGrants::PayCoins(int coins) {
    // Without a manager or a player the coins are dropped; they are not kept for later.
    if (!GameManager::IsActive() || !GameManager::Instance()->Player()) return;
    auto* player = GameManager::Instance()->Player();
    player->AddCoins(coins);
    player->UpdatePlayerPrefs();
    SaveNow();
}

void RewardGrants::UnlockAllLevels() {
    if (!GameManager::IsActive()) return;
    GameManager& manager = *GameManager::Instance();
    bool anyWorld = false;
    for (const auto& world : manager.Worlds().Items())
        if (world->Levels()) {
            UnlockEach(*world->Levels());
            anyWorld = true;
        }
    // The manager's own levels are used only when no world has a level collection. If one world of
    // three has one, that world's levels are unlocked and this fallback is skipped.
    if (!anyWorld) UnlockEach(manager.Levels());
    SaveNow();
}

void RewardGrants::UnlockAllWorlds() {
    if (!GameManager::IsActive()) return;
    UnlockEach(GameManager::Instance()->Worlds());
    SaveNow();
}

void RewardGrants::UnlockAllGuns() {
    if (!GameManager::IsActive()) return;
    UnlockEach(GameManager::Instance()->Characters());
    SaveNow();
}

// ---- the selected gun ----

// The name in the game's first language: a language switch must not move the count to a new key.
std::string RewardGrants::VideoCountKey(const Character& gun) {
    return gun.Name(Keelwork::Localisation::LocaliseText::FirstLanguage()) + "VideoCount";
}

int RewardGrants::VideoCount(const Character& gun) {
    // A gun with no stored count needs its number plus one: gun number 2 starts at 3.
    return PreferencesFactory::GetInt(VideoCountKey(gun), gun.Number() + 1);
}

void RewardGrants::StoreVideoCount(const Character& gun, int count) {
    PreferencesFactory::SetInt(VideoCountKey(gun), count);
    // Raised after the write, so whoever sees the new version also reads the new count.
    ++_videoCountVersion;
}

void RewardGrants::UnlockSelectedGun() {
    if (!GameManager::IsActive()) return;
    auto& guns = GameManager::Instance()->Characters();
    Character* gun = guns.Selected();
    if (!gun) return;
    guns.Unlocked(gun);
    gun->SetIsUnlocked(true);
    gun->UpdatePlayerPrefs();
    // An explicit 0 is needed, because a missing key would make VideoCount fall back to number +
    // 1.
    StoreVideoCount(*gun, 0);
    SaveNow();
}

void RewardGrants::CountDownSelectedGun() {
    Character* gun = GameManager::IsActive() ? GameManager::Instance()->Characters().Selected() : nullptr;
    if (!gun) return;
    // Gun number 2 with nothing stored goes 3 to 2, then 2 to 1, both saved; the third video gives
    // 0 and unlocks it. A stored 0 gives -1 and also takes the unlock path.
    const int remaining = VideoCount(*gun) - 1;
    if (remaining > 0) {
        StoreVideoCount(*gun, remaining);
        SaveNow();
        return;
    }
    UnlockSelectedGun();
}
