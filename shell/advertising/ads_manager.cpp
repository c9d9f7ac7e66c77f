/*
 * Passes level reports and unlock requests on to delayed steps, saved preferences and
 * RewardGrants. The level hooks go through Record, whose result decides whether the completion and
 * failure hooks schedule their step. Invoke is given the same names that Operations adds, so the
 * two must be changed together. myScript is set in Awake and is null until then.
 */
#include "shell/advertising/ads_manager.h"

#include "core/preferences/preferences_factory.h"
#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "shell/advertising/reward_grants.h"
#include "structure/game_manager/game_manager.h"

ZS_REGISTER_COMPONENT(AdsManager);

AdsManager* AdsManager::myScript = nullptr;

void AdsManager::Operations(Engine::OperationList& operations) {
    operations.Add("LC_WITH_DELAY", [this] { LC_WITH_DELAY(); });
    operations.Add("LF_WITH_DELAY", [this] { LF_WITH_DELAY(); });
    operations.Add("UnlockAll_Levels", [this] { UnlockAll_Levels(); });
    operations.Add("UnlockAll_Upgrades", [this] { UnlockAll_Upgrades(); });
}

void AdsManager::Awake() {
    myScript = this;
    GetGameObject().SetKeepAcrossLoads(true);
}

void AdsManager::OnDestroy() {
    // If a second instance woke after this one, myScript already points to it and must survive
    // this one's destruction.
    if (myScript == this) myScript = nullptr;
}

bool AdsManager::Record(int level) {
    if (Engine::Application::Platform() != Engine::RuntimePlatform::Android) return false;
    LevelCount = level;
    return true;
}

void AdsManager::MenuAd(int level) { Record(level); }
void AdsManager::IngameAd(int level) { Record(level); }
void AdsManager::LevelCompAd(int level) {
    // On Android, LevelCompAd(7) stores 7 and schedules the step; elsewhere LevelCount keeps its
    // old value and nothing is scheduled.
    if (Record(level)) Invoke("LC_WITH_DELAY", 1);
}
void AdsManager::LevelFailAd(int level) {
    if (Record(level)) Invoke("LF_WITH_DELAY", 0.25f);
}

void AdsManager::Push_LB(int) { Engine::Log::Info("Score Push Here"); }

void AdsManager::InAppPacks_Succes(int coins) {
    using Keelwork::Preferences::PreferencesFactory;
    // Adds to the stored total instead of replacing it: 200 stored and 300 passed gives 500. The
    // player's own coins are not touched here.
    PreferencesFactory::SetInt("RewardRecievedA", PreferencesFactory::GetInt("RewardRecievedA") + coins);
}

void AdsManager::UnlockAll_Levels() {
    Engine::Log::Info("Unlock all level");
    if (!Keelwork::GameStructure::GameManager::IsActive()) return;
    RewardGrants::UnlockAllWorlds();
    RewardGrants::UnlockAllLevels();
}

void AdsManager::UnlockAll_Upgrades() {
    Engine::Log::Info("Unlock all guns");
    RewardGrants::UnlockAllGuns();
}
