/*
 * Passes the start, win or loss of a level to the advert hooks held in AdsManager::myScript and
 * keeps a count of wins in the "RateUs" preference. Start reports the current level; later the
 * game calls LevelCompleteAd or LevelLoseAd, through the static instance or by operation name.
 * Each hook call sits behind a null test, so without an AdsManager the counting and logging still
 * work. RateUsScript writes the same preference.
 */
#include "shell/level_end/level_done_ads.h"

#include "core/preferences/preferences_factory.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "shell/advertising/ads_manager.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/level_manager.h"
#include "structure/levels/object_model/level.h"
#include "structure/players/object_model/player.h"

using Keelwork::GameStructure::GameManager;
using Keelwork::Preferences::PreferencesFactory;

ZS_REGISTER_COMPONENT(LevelDoneAds);

LevelDoneAds* LevelDoneAds::instance = nullptr;

void LevelDoneAds::Operations(Engine::OperationList& operations) {
    operations.Add("LevelCompleteAd", [this] { LevelCompleteAd(); });
    operations.Add("LevelLoseAd", [this] { LevelLoseAd(); });
}

void LevelDoneAds::Awake() { instance = this; }
// Clears the pointer only while it still names this object: if a newer LevelDoneAds has already
// run Awake, destroying the older one must not take the newer one away.
void LevelDoneAds::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Gives 0 when there is no current level, so callers can log and report without a test of their
// own.
int LevelDoneAds::CurrentLevelNumber() {
    const auto* level = Keelwork::GameStructure::Levels::LevelManager::Level();
    return level ? level->Number() : 0;
}

// Needs both an active game manager and a player; without either, the reported coins are 0.
int LevelDoneAds::PlayerCoins() {
    const auto* player = GameManager::IsActive() ? GameManager::Instance()->Player() : nullptr;
    return player ? player->Coins() : 0;
}

bool LevelDoneAds::AdvertsRemoved() { return PreferencesFactory::GetInt("RemoveAds") != 0; }

void LevelDoneAds::Start() {
    if (!AdsManager::myScript) return;
    Engine::Log::Info("CurrentLevel: {}", CurrentLevelNumber());
    AdsManager::myScript->IngameAd(CurrentLevelNumber());
}

void LevelDoneAds::LevelCompleteAd() {
    if (AdsManager::myScript) AdsManager::myScript->Push_LB(PlayerCoins());
    // The count stops at kRatedCount: 49 becomes 50, and at 50 the block is skipped. A rating in
    // RateUsScript also stores 50, so later wins leave that mark alone.
    const int won = PreferencesFactory::GetInt("RateUs");
    if (won < kRatedCount) {
        Engine::Log::Info("Before {}", won);
        Engine::Log::Info("After {}", won + 1);
        PreferencesFactory::SetInt("RateUs", won + 1);
    }
    ShowAdLevelWin();
    Engine::Log::Info("Win");
    Engine::Log::Info("LevelWin,CurrentLevel: {}", CurrentLevelNumber());
}

void LevelDoneAds::ShowAdLevelWin() {
    if (!AdvertsRemoved()) Engine::Log::Info("ComplereCheck");
    if (AdsManager::myScript) Engine::Log::Info("LevelWin,CurrentLevel: {}", CurrentLevelNumber());
}

// A lost level reaches both hooks: the level-complete one, then the level-fail one.
void LevelDoneAds::LevelLoseAd() {
    Engine::Log::Info("Lose");
    if (AdsManager::myScript) {
        AdsManager::myScript->Push_LB(PlayerCoins());
        AdsManager::myScript->LevelCompAd(CurrentLevelNumber());
    }
    ShowAdLevelLose();
}

void LevelDoneAds::ShowAdLevelLose() {
    if (!AdvertsRemoved()) {
        Engine::Log::Info("Failcheck");
        Engine::Log::Info("LevelWin,CurrentLevel: {}", CurrentLevelNumber());
    }
    if (!AdsManager::myScript) return;
    Engine::Log::Info("LevelFail,CurrentLevel: {}", CurrentLevelNumber());
    AdsManager::myScript->LevelFailAd(CurrentLevelNumber());
}
