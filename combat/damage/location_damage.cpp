/*
 * Passes a hit on one body part to the zombie's shared CharacterDamage and decides whether that
 * hit earned the head-shot reward. ApplyDamage compares the character's Dead() before and after
 * the hit, so only the shot that caused the death can pay. RewardHeadShot then plays the sound and
 * effect, may start bullet time, and pays coins to the player and the level. headShotState,
 * cleared on enabling, keeps one part from paying twice.
 */
#include "combat/damage/location_damage.h"

#include "combat/damage/character_damage.h"
#include "combat/zombies/ai.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/random.h"
#include "platform/engine/registry.h"
#include "platform/kit/kit_play_audio_at.h"
#include "platform/kit/kit_player.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/physics/rigidbody.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/level_manager.h"
#include "structure/levels/object_model/level.h"
#include "structure/players/object_model/player.h"

#include <cmath>

using namespace Engine;
using Keelwork::GameStructure::GameManager;
using Keelwork::GameStructure::Levels::LevelManager;

ZS_REGISTER_COMPONENT(LocationDamage);

void LocationDamage::Fields(FieldVisitor& v) {
    ZS_FIELD(v, AIComponent);
    ZS_FIELD(v, damageMultiplier);
    ZS_FIELD(v, damageForce);
    ZS_FIELD(v, headShot);
    ZS_FIELD(v, HeadShoteffect);
    ZS_FIELD(v, sloMoKillChance);
    ZS_FIELD(v, sloMoTime);
}

void LocationDamage::OnEnable() { headShotState = false; }

// Acts when a part of an enabled AI touches a part whose AI is disabled. Only this pair of
// colliders is dropped; other parts pair up on their own contacts.
void LocationDamage::OnCollisionEnter(const Collision& collision) {
    if (!AIComponent || !AIComponent->Enabled() || !collision.collider) return;
    auto* other = collision.gameObject ? collision.gameObject->GetComponent<LocationDamage>() : nullptr;
    auto* own = GetComponent<Collider>();
    if (other && other->AIComponent && !other->AIComponent->Enabled() && own)
        Physics::IgnoreCollision(*own, *collision.collider);
}

// With damageMultiplier 2, a hit of 15 from the player deals 30, and the same hit from another
// attacker deals 15.
void LocationDamage::ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, Transform* attacker, bool isPlayer,
                                 bool isExplosion) {
    CharacterDamage* character = AIComponent ? AIComponent->GetComponent<CharacterDamage>() : nullptr;
    if (!character) {
        Log::Error("<color=red>LocationDamage:</color> NPC body part hit without reference to its main AI script "
                   "component, please set reference in inspector.");
        return;
    }
    // Other NPCs and hazards hurt every part alike.
    const float dealt = isPlayer ? damage * damageMultiplier : damage;
    const bool wasAlive = !character->Dead();
    character->ApplyDamage(dealt, attackDir, attackerPos, attacker, isPlayer, isExplosion, GetComponent<Rigidbody>(),
                           damageForce);
    // Only the shot that kills pays: a hit on a body already down does not.
    const bool killed = wasAlive && character->Dead();
    const bool close = glm::length(attackerPos - GetTransform().Position()) < HeadShotRange;
    if (isPlayer && headShot && !headShotState && killed && close && !isExplosion) RewardHeadShot(attackerPos);
}

void LocationDamage::RewardHeadShot(Vec3 attackerPos) {
    const Vec3 at = GetTransform().Position();
    Kit::KitPlayAudioAt::PlayClipAt(headShot, at, 0.6f, 0, 1, 1, 500);
    if (HeadShoteffect) {
        Vec3 toAttacker = attackerPos - at;
        // A shooter at the head's own position gives no direction, and normalising a zero vector
        // would give NaN, so the effect then keeps the identity rotation.
        Quat facing = glm::length(toAttacker) > 1e-4f ? Math::LookRotation(glm::normalize(toAttacker)) : Quat(1, 0, 0, 0);
        Instantiate(*HeadShoteffect, at, facing)->SetActive(true);
    }
    if (Random::Value() <= sloMoKillChance)
        if (Kit::KitPlayer* player = Kit::KitPlayer::Current()) player->ActivateBulletTime(sloMoTime);
    // Set before the early returns below, so the part counts as paid even when there is no game or
    // level to take the coins.
    headShotState = true;
    GameManager* game = GameManager::Instance();
    if (!game) return;
    auto* level = LevelManager::Level();
    if (game->Player()) game->Player()->AddCoins(HeadShotCoins);
    if (!level) return;
    auto& variables = level->GetVariables();
    // A level whose configuration forgot the counter still counts the shot.
    if (!variables.GetInt("HeadShots")) variables.IntVariables().emplace_back("HeadShots", 0);
    variables.GetInt("HeadShots")->Value += 1;
    level->AddCoins(HeadShotCoins);
}
