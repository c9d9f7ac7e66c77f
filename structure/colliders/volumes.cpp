/*
 * Supplies what each volume does once GenericCollider has let a touch through: change the player,
 * the level or the gun in hand, or end the level. Player and level are looked up at each reaction,
 * and a missing one is passed over quietly. The ammunition volume instead keeps the weapons it
 * found in Start. Health and ammunition choose the disable mode inside React, which works because
 * the base reads it after the enter hook.
 */
#include "structure/colliders/volumes.h"

#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_weapon.h"
#include "platform/kit/kit_weapons.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/level_manager.h"
#include "structure/levels/object_model/level.h"
#include "structure/players/object_model/player.h"

#include <algorithm>

namespace Keelwork::GameStructure::Colliders {

ZS_REGISTER_COMPONENT(CoinCollider);
ZS_REGISTER_COMPONENT(PointsCollider);
ZS_REGISTER_COMPONENT(StarCollider);
ZS_REGISTER_COMPONENT(HealthCollider);
ZS_REGISTER_COMPONENT(WinLevelCollider);
ZS_REGISTER_COMPONENT(LoseLevelCollider);
ZS_REGISTER_COMPONENT(AmmoPick);

namespace {

Players::ObjectModel::Player* CurrentPlayer() {
    GameManager* game = GameManager::Instance();
    return game ? game->Player() : nullptr;
}

Levels::ObjectModel::Level* SelectedLevel() {
    GameManager* game = GameManager::Instance();
    return game ? game->Levels().Selected() : nullptr;
}

void EndLevel(bool won, float delay) {
    if (Levels::LevelManager* level = Levels::LevelManager::Instance()) level->GameOver(won, delay);
}

}  // namespace

// The base call comes along in each volume's Fields; without it the tag, intervals and effects
// would be left out of the visit.
void CoinCollider::Fields(Engine::FieldVisitor& v) {
    GenericCollider::Fields(v);
    ZS_FIELD(v, CoinChange);
    ZS_FIELD(v, ChangePlayerCoins);
    ZS_FIELD(v, ChangeLevelCoins);
}

// The two switches are independent: one touch can credit both player and level, and a missing
// player does not keep the coins from the level.
void CoinCollider::React(Engine::GameObject&) {
    if (ChangePlayerCoins)
        if (auto* player = CurrentPlayer()) player->AddCoins(CoinChange);
    if (ChangeLevelCoins)
        if (auto* level = SelectedLevel()) level->AddCoins(CoinChange);
}

void PointsCollider::Fields(Engine::FieldVisitor& v) {
    GenericCollider::Fields(v);
    ZS_FIELD(v, PointsChange);
    ZS_FIELD(v, ChangePlayerPoints);
    ZS_FIELD(v, ChangeLevelPoints);
}

void PointsCollider::React(Engine::GameObject&) {
    if (ChangePlayerPoints)
        if (auto* player = CurrentPlayer()) player->AddPoints(PointsChange, 0);
    if (ChangeLevelPoints)
        if (auto* level = SelectedLevel()) level->AddPoints(PointsChange, 0);
}

void StarCollider::Fields(Engine::FieldVisitor& v) {
    GenericCollider::Fields(v);
    ZS_FIELD(v, StarNumber);
}

void StarCollider::React(Engine::GameObject&) {
    auto* level = Levels::LevelManager::Level();
    // Stars 1..31 fit the bit set; others name no star.
    if (!level || StarNumber < 1 || StarNumber > 31) return;
    // Star 3 sets bit 2, so a level with star 1 won goes from 1 to 5. Taking the same star again
    // changes nothing, since the bit is already set.
    level->SetStarsWon(level->StarsWon() | (1 << (StarNumber - 1)));
}

void HealthCollider::Fields(Engine::FieldVisitor& v) {
    GenericCollider::Fields(v);
    ZS_FIELD(v, HealthChange);
}

void HealthCollider::React(Engine::GameObject&) {
    // Cleared first, since the mode may be left from the settings or an earlier reaction and would
    // switch the object off even when the health is not touched.
    SetDisableAfterUse(DisableAfterUseType::None);
    auto* player = CurrentPlayer();
    // At a health of 1 or more the volume leaves the player alone and stays in place.
    if (!player || player->Health() >= 1) return;
    SetDisableAfterUse(DisableAfterUseType::GameObject);
    player->SetHealth(player->Health() + HealthChange);
}

void WinLevelCollider::Fields(Engine::FieldVisitor& v) {
    GenericCollider::Fields(v);
    ZS_FIELD(v, ShowDialogDelay);
}

void WinLevelCollider::React(Engine::GameObject&) { EndLevel(true, ShowDialogDelay); }

void LoseLevelCollider::Fields(Engine::FieldVisitor& v) {
    GenericCollider::Fields(v);
    ZS_FIELD(v, ShowDialogDelay);
}

void LoseLevelCollider::React(Engine::GameObject&) { EndLevel(false, ShowDialogDelay); }

void AmmoPick::Fields(Engine::FieldVisitor& v) {
    GenericCollider::Fields(v);
    ZS_FIELD(v, NoOfClips);
    ZS_FIELD(v, ammoToAdd);
}

// The guns are those the player holds, under the player's weapon holder.
void AmmoPick::Start() {
    // Searched once: if the player, the holder or the weapons are absent at this moment, the
    // pointer stays null and later touches do nothing.
    const auto* player = Engine::FindObjectOfType<Kit::KitPlayer>();
    Engine::GameObject* holder = player ? player->weaponObj.Get() : nullptr;
    _weapons = holder ? holder->GetComponentInChildren<Kit::KitWeapons>(true) : nullptr;
}

void AmmoPick::React(Engine::GameObject&) {
    // Without this reset a touch with no gun, or with a full one, could still use the pickup up.
    SetDisableAfterUse(DisableAfterUseType::None);
    Kit::KitWeapon* weapon = _weapons ? _weapons->CurrentWeapon() : nullptr;
    if (!weapon) return;
    // Worked out afresh for the gun in hand, replacing any value from the settings: 2 clips of 30
    // bullets give 60.
    ammoToAdd = NoOfClips * weapon->BulletsPerClip();
    if (weapon->ammo >= weapon->maxAmmo) return;
    SetDisableAfterUse(DisableAfterUseType::GameObject);
    // Capped at the gun's maximum: with 170 of 200 and 60 to add, the gun ends at 200 and the
    // other 30 are lost.
    weapon->ammo = std::min(weapon->maxAmmo, weapon->ammo + ammoToAdd);
    // A gun whose haveWeapon is off is marked and selected again now that it has ammunition,
    // unless it is reloading or has noReload set. The flag is set before the call, so SelectWeapon
    // already finds it on.
    if (!weapon->reloading && !weapon->haveWeapon && !weapon->noReload) {
        weapon->haveWeapon = true;
        _weapons->SelectWeapon(weapon->weaponNumber, false, false);
    }
}

}  // namespace Keelwork::GameStructure::Colliders
