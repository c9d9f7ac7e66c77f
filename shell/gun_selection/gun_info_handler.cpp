/*
 * Keeps the gun screen's stat bars and video count in step with the selected gun. Update runs
 * LerpStats every frame; it reloads the targets when another gun is selected, moves the bars part
 * of the way and refreshes the count text when needed. The button operations ask RewardGrants to
 * unlock the gun, and the text follows through the version number that RewardGrants reports.
 */
#include "shell/gun_selection/gun_info_handler.h"

#include "platform/engine/operations.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/log.h"
#include "shell/advertising/reward_grants.h"
#include "shell/gun_selection/gun_picture.h"
#include "structure/characters/object_model/character.h"
#include "structure/game_manager/game_manager.h"

#include <algorithm>
#include <string>

ZS_REGISTER_COMPONENT(GunInfoHandler);

using Keelwork::GameStructure::GameManager;
using Keelwork::GameStructure::Characters::ObjectModel::Character;

Engine::Ref<GunInfoHandler> GunInfoHandler::instance;

namespace {

// Gives null until the game manager is initialised, as well as when nothing is selected; callers
// have to handle both.
Character* SelectedGun() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? manager->Characters().Selected() : nullptr;
}

}  // namespace

void GunInfoHandler::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, Damage);
    ZS_FIELD(v, Accuracy);
    ZS_FIELD(v, RateOfFire);
    ZS_FIELD(v, Portability);
    ZS_FIELD(v, Bullets);
    ZS_FIELD(v, WatchVideoCount);
}

void GunInfoHandler::Operations(Engine::OperationList& operations) {
    operations.Add("WatchVideoCountUnlock", [this] { WatchVideoCountUnlock(); });
    operations.Add("UnlockAfterVideo", [this] { UnlockAfterVideo(); });
}

// The gun screen is where the guns' pictures are first needed.
void GunInfoHandler::Awake() {
    instance = this;
    GunPicture::RegisterForGuns();
}

void GunInfoHandler::Update() { LerpStats(Engine::Time::DeltaTime()); }

// A stat the gun does not define becomes an empty target, and LerpStats then leaves that bar where
// it is. The values are read once per gun, so a stat changed while the same gun stays selected is
// not picked up.
void GunInfoHandler::TakeTargets() {
    Character* gun = SelectedGun();
    _targetsOf = gun ? gun->Number() : 0;
    for (std::size_t i = 0; i < kStatNames.size(); ++i) {
        auto* variable = gun ? gun->GetVariables().GetFloat(kStatNames[i]) : nullptr;
        _targets[i] = variable ? std::optional<float>(variable->Value) : std::nullopt;
    }
}

void GunInfoHandler::LerpStats(float deltaTime) {
    Character* gun = SelectedGun();
    if (!gun) return;
    if (gun->Number() != _targetsOf) TakeTargets();
    // The clamp stops a long frame from overshooting: from a third of a second on, the bar lands
    // on its target. A frame of 0.02 s gives 0.06, so a bar at 0 with target 50 moves to 3.
    const float t = std::clamp(deltaTime * 3, 0.0f, 1.0f);
    // The order must match kStatNames, because the index alone ties a bar to its target.
    const std::array<Engine::Slider*, kStatNames.size()> bars{Damage.Get(), Accuracy.Get(), RateOfFire.Get(),
                                                              Portability.Get(), Bullets.Get()};
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (bars[i] && _targets[i]) bars[i]->SetValue(bars[i]->Value() + (*_targets[i] - bars[i]->Value()) * t);
    // The count that unlocked the gun is shown too, so the player sees it reach 0.
    const bool countChanged = _countShownFor == gun->Number() && _countVersion != RewardGrants::VideoCountVersion();
    if (auto* count = WatchVideoCount.Get(); count && (!gun->IsUnlocked() || countChanged))
        ShowVideoCount(*count, *gun);
}

void GunInfoHandler::ShowVideoCount(Engine::Text& text, const Character& gun) {
    // The gun's number and the version together identify the text on screen, so it is rebuilt only
    // when one of them changes and not every frame.
    if (_countShownFor == gun.Number() && _countVersion == RewardGrants::VideoCountVersion()) return;
    _countShownFor = gun.Number();
    _countVersion = RewardGrants::VideoCountVersion();
    text.SetText(std::to_string(RewardGrants::VideoCount(gun)));
}

void GunInfoHandler::WatchVideoCountUnlock() {
    Engine::Log::Info("WatchVideoCountUnlock");
    UnlockAfterVideo();
}

// Acts on the gun selected at the time of the call, not on the one selected when the video began.
void GunInfoHandler::UnlockAfterVideo() {
    Engine::Log::Info("Watch video unlock");
    RewardGrants::UnlockSelectedGun();
}
