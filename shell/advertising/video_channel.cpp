/*
 * Sets the first-run channel preferences and grants one particular gun when it is selected.
 * YouTubeScript checks the selection every frame in Update and uses isBtnEnabled as a latch, so
 * the grant runs once after each Start. The subscription state is mirrored in _subscribed, which
 * also decides whether the button may show.
 */
#include "shell/advertising/video_channel.h"

#include "core/game_objects/game_object_helper.h"
#include "core/preferences/preferences_factory.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "shell/advertising/reward_grants.h"
#include "structure/characters/object_model/character.h"
#include "structure/game_manager/game_manager.h"

using Keelwork::GameObjects::GameObjectHelper;
using Keelwork::GameStructure::GameManager;
using Keelwork::Preferences::PreferencesFactory;

ZS_REGISTER_COMPONENT(SetPlayerPrefs);
ZS_REGISTER_COMPONENT(YouTubeScript);

void SetPlayerPrefs::Fields(Engine::FieldVisitor& v) { ZS_FIELD(v, YouTubeLink); }

void SetPlayerPrefs::Start() {
    // Only the key's presence counts, not its value. On later runs "YouTube" is not reset and a
    // changed YouTubeLink is not stored.
    if (PreferencesFactory::HasKey("SetNewPlayerPref")) return;
    Engine::Log::Info("In player Pref");
    PreferencesFactory::SetInt("SetNewPlayerPref", 1);
    PreferencesFactory::SetInt("YouTube", 0);
    PreferencesFactory::SetString("YouTubeLink", YouTubeLink);
}

void YouTubeScript::Fields(Engine::FieldVisitor& v) { ZS_FIELD(v, YouTubeBtn); }

void YouTubeScript::Operations(Engine::OperationList& operations) {
    operations.Add("YouTubeScubscribe", [this] { YouTubeScubscribe(); });
}

void YouTubeScript::Start() {
    PreferencesFactory::SetInt("YouTube", 1);
    _subscribed = true;
    isBtnEnabled = true;
}

int YouTubeScript::SelectedGunNumber() {
    const auto* gun = GameManager::IsActive() ? GameManager::Instance()->Characters().Selected() : nullptr;
    // 0 stands for no selection and cannot match kGrantedGun, which is 2.
    return gun ? gun->Number() : 0;
}

void YouTubeScript::Update() {
    const int gun = SelectedGunNumber();
    if (gun == kGrantedGun && isBtnEnabled) {
        // Cleared so that later frames skip the grant; otherwise every frame with this gun
        // selected would unlock it again and wait for a save.
        isBtnEnabled = false;
        Engine::Log::Info("In condition");
        RewardGrants::UnlockSelectedGun();
    }
    // Once _subscribed is true this is false for every gun, so the button is switched off.
    GameObjectHelper::SafeSetActive(YouTubeBtn.Get(), !_subscribed && gun == kGrantedGun);
}

void YouTubeScript::YouTubeScubscribe() {
    PreferencesFactory::SetInt("YouTube", 1);
    _subscribed = true;
    GameObjectHelper::SafeSetActive(YouTubeBtn.Get(), false);
}
