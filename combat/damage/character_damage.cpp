#include "combat/damage/character_damage.h"

#include "combat/zombies/ai.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/random.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/kit/kit_arrow.h"
#include "platform/kit/kit_npc_attack.h"
#include "platform/kit/kit_npc_registry.h"
#include "platform/kit/kit_npc_spawner.h"
#include "platform/kit/kit_play_audio_at.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_remove_body.h"
#include "platform/kit/kit_weapon.h"
#include "platform/kit/kit_weapon_pickup.h"
#include "platform/kit/kit_weapons.h"
#include "platform/log.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/render/mesh_renderer.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/level_manager.h"
#include "structure/levels/object_model/level.h"
#include "structure/players/object_model/player.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using Keelwork::GameStructure::GameManager;
using Keelwork::GameStructure::Levels::LevelManager;

ZS_REGISTER_COMPONENT(CharacterDamage);

namespace {

constexpr float kRetaliateBelow = 0.65f;  // share of the hit points left
constexpr float kBackstabFactor = 32;
constexpr float kDeathCastRadius = 0.2f;
constexpr float kDeathCastReach = 750;
constexpr float kDeathPush = 10;
constexpr float kGunAhead = 0.35f;  // the dropped gun lies this far in front of the body

}  // namespace

void CharacterDamage::Fields(FieldVisitor& v) {
    ZS_FIELD(v, hitPoints);
    ZS_FIELD(v, attackForce);
    ZS_FIELD(v, gunItem);
    ZS_FIELD(v, gunObj);
    ZS_FIELD(v, deadReplacement);
    ZS_FIELD(v, dieSound);
    ZS_FIELD(v, notParent);
    ZS_FIELD(v, removeBody);
    ZS_FIELD(v, bodyStayTime);
    ZS_FIELD(v, gunStayTime);
    ZS_FIELD(v, sloMoDeathChance);
    ZS_FIELD(v, killPoints);
    ZS_FIELD(v, sloMoBackstab);
    ZS_FIELD(v, sloMoDeathTime);
    ZS_FIELD(v, sloMoBackstabTime);
    ZS_FIELD(v, raymask);
    ZS_FIELD(v, AIComponent);
}

void CharacterDamage::OnEnable() {
    if (auto* remover = GetComponent<Kit::KitRemoveBody>(); remover && removeBody && !Dead())
        remover->SetEnabled(false);
    if (!AIComponent) AIComponent = GetComponent<AI>();
    initialHitPoints = hitPoints;
    bodies = GetGameObject().GetComponentsInChildren<Rigidbody>(true);
}

// The body model may build its parts after this component was enabled.
void CharacterDamage::Start() { bodies = GetGameObject().GetComponentsInChildren<Rigidbody>(true); }

void CharacterDamage::ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, Transform* attacker, bool isPlayer,
                                  bool isExplosion, Rigidbody* hitBody, float bodyForce) {
    if (Dead()) return;
    if (!std::isfinite(damage) || damage < 0) {
        Log::Warning("CharacterDamage on '{}' refused a damage of {}", Name(), damage);
        return;
    }
    if (!isExplosion && attacker) Retaliate(attacker, isPlayer);
    TakeHit(damage);
    attackDir2 = attackDir;
    attackerPos2 = attackerPos;
    explosionCheck = isExplosion;
    if (AIComponent) AIComponent->attackedTime = Time::Now();
    if (!Dead()) return;
    if (AIComponent) AIComponent->StopVoice();
    if (isPlayer) AwardKill();
    if (isPlayer && Random::Value() <= sloMoDeathChance) StartBulletTime(sloMoDeathTime);
    if (bodies.size() <= 1) {
        Die();
    } else if (!ragdollActive && !IsRoutineRunning("RagdollDying")) {
        StartRoutine("RagdollDying", RagdollDying(hitBody, bodyForce));
    }
}

// The player's kills are the level's score, so a level has a best score to
// beat; like the points volumes, they pay the player and the level at once.
void CharacterDamage::AwardKill() const {
    if (killPoints <= 0) return;
    GameManager* game = GameManager::IsActive() ? GameManager::Instance() : nullptr;
    if (!game) return;
    if (auto* player = game->Player()) player->AddPoints(killPoints, 0);
    if (auto* level = LevelManager::Level()) level->AddPoints(killPoints, 0);
}

// A badly hurt zombie that was not already after someone turns on its attacker.
void CharacterDamage::Retaliate(Transform* attacker, bool isPlayer) {
    AI* ai = AIComponent.Get();
    if (!ai || ai->damaged || ai->huntPlayer || hitPoints / initialHitPoints >= kRetaliateBelow) return;
    if (isPlayer) {
        if (ai->ignoreFriendlyFire) return;
        ai->target = &attacker->GetGameObject();
        ai->targetEyeHeight = Kit::PlayerCapsuleHeight(attacker->GetGameObject()) * 0.25f;
        ai->playerAttacked = true;
        ai->TargetAIComponent = nullptr;
        ai->damaged = true;
        return;
    }
    auto* other = attacker->GetGameObject().GetComponent<AI>();
    if (!other || other->factionNum == ai->factionNum) return;
    ai->target = &attacker->GetGameObject();
    ai->TargetAIComponent = other;
    ai->targetEyeHeight = other->eyeHeight;
    ai->damaged = true;
}

void CharacterDamage::TakeHit(float damage) {
    if (hitPoints - damage <= 0) {
        hitPoints = 0;
        return;
    }
    if (IsBackstab()) {
        hitPoints = std::max(0.0f, hitPoints - kBackstabFactor * damage);
        if (sloMoBackstab) StartBulletTime(sloMoBackstabTime);
    } else {
        hitPoints -= damage;
    }
    if (AIComponent && !Dead()) AIComponent->StartRoutine(AIComponent->NPCHit());
}

// A melee blow from behind a zombie that has not noticed the player.
bool CharacterDamage::IsBackstab() const {
    if (!AIComponent || !AIComponent->playerIsBehind) return false;
    Kit::KitPlayer* player = Kit::KitPlayer::Current();
    Kit::KitWeapons* weapons = player ? player->Weapons() : nullptr;
    Kit::KitWeapon* weapon = weapons ? weapons->CurrentWeapon() : nullptr;
    return weapon && weapon->melee && (weapon->meleeSwingDelay > 0 || weapon->meleeActive);
}

void CharacterDamage::StartBulletTime(float seconds) const {
    if (Kit::KitPlayer* player = Kit::KitPlayer::Current()) player->ActivateBulletTime(seconds);
}

void CharacterDamage::PlayDieSound() const {
    if (dieSound) Kit::KitPlayAudioAt::PlayClipAt(dieSound, GetTransform().Position(), 1, 1, 1, 1, 500);
}

void CharacterDamage::Unregister() const {
    if (!AIComponent) return;
    if (Kit::KitNpcRegistry* registry = Kit::KitNpcRegistry::Instance()) registry->Unregister(*AIComponent);
    if (AIComponent->NPCSpawnerComponent) AIComponent->NPCSpawnerComponent->UnregisterSpawnedNPC(*AIComponent);
}

Routine CharacterDamage::RagdollDying(Rigidbody* hitBody, float bodyForce) {
    if (AIComponent) co_await AIComponent->Dying();
    RagDollDie(hitBody, bodyForce);
}

void CharacterDamage::RagDollDie(Rigidbody* hitBody, float) {
    PlayDieSound();
    Unregister();
    if (AIComponent) AIComponent->SetAnimationEnabled(false);
    ragdollActive = true;
    if (auto* attack = GetComponent<Kit::KitNpcAttack>()) {
        if (attack->muzzleFlash) attack->muzzleFlash->SetEnabled(false);
        attack->SetEnabled(false);
    }
    if (AIComponent) {
        AIComponent->StopAllRoutines();
        if (auto* agent = AIComponent->Agent()) agent->SetEnabled(false);
        AIComponent->SetEnabled(false);
    }
    SyncRagdoll();
    StartRoutine("ApplyForce", ApplyForce(hitBody));
    SetRemoval(GetGameObject());
}

Routine CharacterDamage::ApplyForce(Rigidbody* hitBody) {
    Ref<Rigidbody> struck = hitBody;
    co_await Wait::Seconds(0.02f);
    if (explosionCheck) {
        Vec3 away = GetTransform().Position() - (attackerPos2 - 2.5f * Math::Up);
        if (glm::length(away) < 1e-4f) co_return;
        away = glm::normalize(away);
        for (Rigidbody* body : bodies) body->AddForce(away * Random::Range(2.5f, 4.5f), ForceMode::Impulse);
    } else if (struck) {
        struck->AddForce(attackDir2 * attackForce, ForceMode::Impulse);
    }
}

// While alive the parts follow the pose (kinematic); once down, physics has them.
void CharacterDamage::LateUpdate() {
    if (bodies.size() < 2) return;
    if (!ragdollActive && !ragdollState) HoldPose();
    else if (ragdollActive && !ragdollState) SettleRagdoll();
}

// A body lying flat falls asleep by itself; one propped up on a limb may
// keep rocking a little at its joints' limits, and would keep the solver
// busy for its whole stay. Once it has been down a while and lies nearly
// still, it is laid to rest; a shot or a blast wakes it, and it settles
// again afterwards.
void CharacterDamage::SettleRagdoll() {
    constexpr float kSettleAfter = 1.5f;  // seconds down before it may rest
    constexpr float kStillSpeed = 0.3f;  // metres a second: slower counts as lying still
    if (ragdollSettled) {
        if (std::all_of(bodies.begin(), bodies.end(), [](const Rigidbody* body) { return body->IsSleeping(); })) return;
        ragdollSettled = false;
        ragdollDownTime = 0;
    }
    ragdollDownTime += Time::DeltaTime();
    if (ragdollDownTime < kSettleAfter) return;
    for (const Rigidbody* body : bodies)
        if (glm::length(body->Velocity()) > kStillSpeed) return;
    for (Rigidbody* body : bodies) body->Sleep();
    ragdollSettled = true;
}

// Alive: the animation moves the parts, the gun is in the hand.
void CharacterDamage::HoldPose() {
    for (Rigidbody* body : bodies) body->SetIsKinematic(true);
    if (AIComponent) AIComponent->SetAnimationEnabled(true);
    if (gunObj) gunObj->SetActive(true);
    if (gunInst) Destroy(gunInst.Get());
    gunInst = nullptr;
    ragdollState = true;
}

// Down: physics has the parts, and the gun falls from the hand.
void CharacterDamage::SyncRagdoll() {
    if (!ragdollState) return;
    IgnorePlayer(GetGameObject());
    for (Rigidbody* body : bodies) {
        body->SetIsKinematic(false);
        body->WakeUp();
    }
    DropGun();
    ragdollState = false;
}

void CharacterDamage::DropGun() {
    if (!gunObj) return;
    gunObj->SetActive(false);
    if (!gunItem) return;
    const Transform& hand = gunObj->GetTransform();
    gunInst = Instantiate(*gunItem, hand.Position() + GetTransform().Forward() * kGunAhead,
                          hand.Rotation() * Math::FromEuler({0, 180, 180}));
    gunInst->SetActive(true);
    if (auto* pickup = gunInst->GetComponent<Kit::KitWeaponPickup>(); pickup && gunStayTime > 0)
        pickup->DestroyAfterTime(gunStayTime);
}

// The player walks through a body rather than tripping over it.
void CharacterDamage::IgnorePlayer(GameObject& body) const {
    GameObject* player = AIComponent ? AIComponent->PlayerBody() : nullptr;
    Collider* capsule = player ? player->GetComponent<CharacterController>() : nullptr;
    if (!capsule) return;
    for (Collider* part : body.GetComponentsInChildren<Collider>(true)) Physics::IgnoreCollision(*part, *capsule);
}

void CharacterDamage::SetRemoval(GameObject& body) const {
    if (auto* remover = body.GetComponent<Kit::KitRemoveBody>()) {
        remover->bodyStayTime = bodyStayTime;
        remover->SetEnabled(removeBody);
    }
}

void CharacterDamage::Die() {
    PlayDieSound();
    Unregister();
    if (AIComponent) {
        if (auto* agent = AIComponent->Agent()) agent->SetIsStopped(true);
        AIComponent->StopAllRoutines();
        AIComponent->SetEnabled(false);
    }
    // Without a dead body to leave, the zombie itself stays where it fell.
    if (!deadReplacement) {
        SetRemoval(GetGameObject());
        return;
    }
    ReleaseArrows();
    MakeDeadBody();
    PushDeadBody();
    SetRemoval(*dead);
    // Out of the world at once: its colliders would shove the dead body lying in them until the frame ends.
    Transform* parent = GetTransform().Parent();
    GameObject& gone = notParent && parent ? parent->GetGameObject() : GetGameObject();
    gone.SetActive(false);
    Destroy(&gone);
}

// Arrows in the zombie drop to the floor rather than vanish with it.
void CharacterDamage::ReleaseArrows() {
    for (Kit::KitArrow* arrow : GetGameObject().GetComponentsInChildren<Kit::KitArrow>(true)) arrow->Release();
}

void CharacterDamage::MakeDeadBody() {
    const Transform& at = GetTransform();
    dead = Instantiate(*deadReplacement, at.Position(), at.Rotation());
    dead->SetActive(true);
    CopyTransformsRecurse(at, dead->GetTransform());
    IgnorePlayer(*dead);
}

// The dead body only joins the physics world with the next frame, but it
// lies in the dying zombie's pose: a hit on one of the zombie's parts is a
// hit on the dead body's part of that name.
Rigidbody* CharacterDamage::DeadPartStruck(const RaycastHit& hit) const {
    if (!hit.gameObject->GetTransform().IsChildOf(GetTransform())) return hit.rigidbody;
    for (Rigidbody* part : dead->GetComponentsInChildren<Rigidbody>(true))
        if (part->Name() == hit.gameObject->Name()) return part;
    return nullptr;
}

void CharacterDamage::CopyTransformsRecurse(const Transform& src, Transform& dst) {
    for (int i = 0; i < dst.ChildCount(); ++i) {
        Transform& to = *dst.GetChild(i);
        const Transform* from = src.Find(to.GetGameObject().Name());
        if (!from) continue;
        to.SetPosition(from->Position());
        to.SetRotation(from->Rotation());
        CopyTransformsRecurse(*from, to);
    }
}

// The shot carries on into the dead body; without a body on its line an
// explosion throws every part and a shot pushes the chest.
void CharacterDamage::PushDeadBody() {
    if (attackDir2.x != 0) {
        for (const RaycastHit& hit : Physics::SphereCastAll(attackerPos2, kDeathCastRadius, glm::normalize(attackDir2),
                                                            kDeathCastReach, static_cast<LayerMask>(raymask))) {
            if (Rigidbody* struck = DeadPartStruck(hit)) {
                struck->AddForce(attackDir2 * kDeathPush, ForceMode::Impulse);
                return;
            }
        }
    }
    const Vec3 at = GetTransform().Position();
    const Vec3 blast = at - (attackerPos2 - 2.5f * Math::Up), shot = at - attackerPos2;
    for (Rigidbody* body : dead->GetComponentsInChildren<Rigidbody>(true)) {
        if (explosionCheck && glm::length(blast) > 1e-4f)
            body->AddForce(glm::normalize(blast) * Random::Range(4.5f, 7.5f), ForceMode::Impulse);
        else if (!explosionCheck && body->Name() == "Chest" && glm::length(shot) > 1e-4f)
            body->AddForce(glm::normalize(shot) * kDeathPush, ForceMode::Impulse);
    }
}
