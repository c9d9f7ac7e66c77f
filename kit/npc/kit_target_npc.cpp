/*
 * Runs an NPC that hunts, bites, patrols and dies. SpawnNPC starts the Think routine, which calls
 * Chase every thinkSeconds to choose between attacking, running at the target, holding a point and
 * patrolling; movement goes through WalkTo to the navigation agent. Damage reaches
 * KitTargetNpcBody, which calls Die once the hit points run out. Die stops the routines, signs the
 * NPC off from registry and spawner, and lets the body fall. The _dead flag is what keeps later
 * calls from bringing it back.
 */
#include "platform/kit/kit_target_npc.h"

#include "platform/audio/audio_clip.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/kit/kit_npc_attack.h"
#include "platform/kit/kit_npc_registry.h"
#include "platform/kit/kit_npc_spawner.h"
#include "platform/kit/kit_play_audio_at.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_remove_body.h"
#include "platform/kit/kit_waypoint_group.h"
#include "platform/log.h"
#include "platform/navigation.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"

namespace Kit {

using namespace Engine;

namespace {

constexpr const char* kDieSound = "Sounds/Zombie_Die";
constexpr const char* kAlertSound = "Sounds/Zombie_Alert";

}  // namespace

void KitTargetNpc::Fields(FieldVisitor& v) {
    KitNpc::Fields(v);
    ZS_FIELD(v, runSpeed);
    ZS_FIELD(v, walkSpeed);
    ZS_FIELD(v, thinkSeconds);
    ZS_FIELD(v, arriveDistance);
}

void KitTargetNpc::OnEnable() {
    // Looked up here rather than in Start, because SpawnNPC below already needs the agent.
    _agent = GetComponent<NavMeshAgent>();
    _attack = GetComponent<KitNpcAttack>();
    // The body remover waits for the death (copies of an original do not keep its off switch).
    if (auto* remover = GetComponent<KitRemoveBody>(); remover && !_dead) remover->SetEnabled(false);
    // Placed in the level rather than spawned: it puts itself into play.
    if (!spawned) SpawnNPC();
}

// OnEnable can start the thinking before this has run, so Chase has to cope with a null _registry.
void KitTargetNpc::Start() {
    // Found once: the NPC asks it for targets every few tenths of a second.
    _registry = KitNpcRegistry::Instance();
    if (_registry) _registry->Register(*this);
}

void KitTargetNpc::SpawnNPC() {
    if (_dead) return;
    if (!_agent || !_agent->IsOnNavMesh()) {
        Log::Warning("KitTargetNpc '{}' is off the navigation mesh; it stays where it is", Name());
        return;
    }
    // Any faction but 1 treats the player as an enemy, and hunters sharing number 2 do not pick
    // each other as targets.
    if (huntPlayer) factionNum = 2;
    // firstWaypoint counts from 1 while the route counts from 0: 3 becomes 2, and both 0 and 1
    // become 0.
    _waypoint = std::max(0, firstWaypoint - 1);
    // Stops an earlier loop first, so spawning again does not leave two of them deciding for one
    // NPC.
    StopRoutine("Think");
    StartRoutine("Think", Think());
}

void KitTargetNpc::GoToPosition(Vec3 position, bool runToPos) {
    // Makes Chase skip the patrol from now on. A target still comes first, since Chase deals with
    // it before it looks at this flag.
    _ordered = true;
    _orderedPoint = position;
    WalkTo(position, runToPos ? runSpeed : walkSpeed);
}

Routine KitTargetNpc::Think() {
    while (!_dead) {
        Chase();
        co_await Wait::Seconds(thinkSeconds);
    }
}

// One decision: bite what is in reach, else run at the target, else hold an
// ordered point, else walk the route.
void KitTargetNpc::Chase() {
    // A hunter takes the living player afresh at each decision, whatever the distance, and this
    // overrides an NPC target it had.
    if (huntPlayer) {
        if (KitPlayer* player = KitPlayer::Current(); player && !player->IsDead()) {
            target = &player->GetGameObject();
            TargetAIComponent = nullptr;
            targetEyeHeight = PlayerCapsuleHeight(player->GetGameObject()) * 0.25f;
        }
    }
    // The last test is for bodies: Die disables the component but leaves the object active, so
    // without it the NPC would go on attacking a corpse.
    bool targetLost = !target || !target->ActiveInHierarchy() || (TargetAIComponent && !TargetAIComponent->Enabled());
    if (targetLost) {
        // Cleared before the search, because FindClosestTarget leaves these fields alone when it
        // finds nobody.
        target = nullptr;
        TargetAIComponent = nullptr;
        if (_registry) _registry->FindClosestTarget(GetGameObject(), *this, GetTransform().Position(), attackRange, factionNum);
    }
    // The alert sounds for the first target; later targets find _alerted already set.
    if (target && !_alerted) {
        _alerted = true;
        KitPlayAudioAt::PlayClipAt(AudioClip::LoadResource(kAlertSound), GetTransform().Position(), 0.8f, 1, 1, 1, 40);
    }
    if (target) {
        Vec3 at = target->GetTransform().Position();
        KitNpcAttack* attack = _attack.Get();
        // attack->range is the reach of a bite, while attackRange above is how far the NPC looks
        // for targets. Fire keeps its own cooldown, so it can be tried at each decision.
        if (attack && glm::length(at - GetTransform().Position()) <= attack->range) {
            _agent->SetIsStopped(true);
            Face(at);
            attack->Fire();
        } else {
            WalkTo(at, runSpeed);
        }
        return;
    }
    if (_ordered) return;  // holds the point it was sent to
    Patrol();
}

// Back and forth along the route: 1, 2, …, last, last − 1, …
void KitTargetNpc::Patrol() {
    KitWaypointGroup* route = waypointGroup.Get();
    if (standWatch || !route || route->Count() == 0) {
        _agent->SetIsStopped(true);
        return;
    }
    // Guards against a first waypoint beyond the end of the route: start index 6 on a route of 4
    // becomes 3.
    _waypoint = std::clamp(_waypoint, 0, route->Count() - 1);
    GameObject* point = route->At(_waypoint);
    if (!point) return;
    if (Math::FlatDistance(point->GetTransform().Position(), GetTransform().Position()) < arriveDistance && route->Count() > 1) {
        // Turns round at either end. On a route of 3, index 2 with step 1 would reach 3, so the
        // step becomes -1 and the next index is 1. A single-point route must not get here, as
        // turning would lead to index -1.
        if (_waypoint + _step < 0 || _waypoint + _step >= route->Count()) _step = -_step;
        _waypoint += _step;
        point = route->At(_waypoint);
        if (!point) return;
    }
    WalkTo(point->GetTransform().Position(), walkOnPatrol ? walkSpeed : runSpeed);
}

// Turns about the vertical only, towards a point.
void KitTargetNpc::Face(Vec3 point) {
    Vec3 towards = point - GetTransform().Position();
    towards.y = 0;
    // Too close to the point there is no direction to normalize, so the NPC keeps its facing.
    if (glm::length(towards) > 1e-3f) GetTransform().SetRotation(Math::LookRotation(glm::normalize(towards)));
}

void KitTargetNpc::WalkTo(Vec3 point, float speed) {
    if (_dead || !_agent) return;
    _agent->Speed = speed;
    // Lifts the stop set while biting or standing watch; otherwise the agent would get a
    // destination and not move.
    _agent->SetIsStopped(false);
    _agent->SetDestination(point);
}

// Runs once; _dead is set first, so calls made from the callbacks below return at once. The
// spawner is told before Collapse, which means onKilled sees the body still standing.
void KitTargetNpc::Die() {
    if (_dead) return;
    _dead = true;
    StopAllRoutines();
    if (_agent) {
        _agent->SetIsStopped(true);
        _agent->SetEnabled(false);
    }
    if (auto* attack = GetComponent<KitNpcAttack>()) {
        if (attack->muzzleFlash) attack->muzzleFlash->SetEnabled(false);
        attack->SetEnabled(false);
    }
    if (_registry) _registry->Unregister(*this);
    if (NPCSpawnerComponent) NPCSpawnerComponent->UnregisterSpawnedNPC(*this);
    KitPlayAudioAt::PlayClipAt(AudioClip::LoadResource(kDieSound), GetTransform().Position(), 1, 1, 1, 1, 500);
    Collapse();
    // Switched off in OnEnable so that it could not act on a living NPC.
    if (auto* remove = GetComponent<KitRemoveBody>()) remove->SetEnabled(true);
    // Also tells others that target this NPC to let go, through the Enabled test in their Chase.
    SetEnabled(false);
}

// Parts on bodies of their own (held by joints) fall as a ragdoll; a body
// without them tips over where it stood.
void KitTargetNpc::Collapse() {
    std::vector<Rigidbody*> parts = GetGameObject().GetComponentsInChildren<Rigidbody>();
    if (parts.empty()) {
        // Tips the body a quarter turn about its sideways axis and lowers it by 0.5.
        GetTransform().Rotate({-90, 0, 0});
        GetTransform().SetPosition(GetTransform().Position() + Vec3(0, -0.5f, 0));
        return;
    }
    Vec3 away = -GetTransform().Forward();
    for (Rigidbody* part : parts) {
        // Must come before the push, since kinematic bodies do not respond to forces.
        // VelocityChange ignores mass, so heavy and light parts get the same 1.5 of speed.
        part->SetIsKinematic(false);
        part->AddForce(away * 1.5f, ForceMode::VelocityChange);  // a stagger backwards
    }
}

void KitTargetNpcBody::Fields(FieldVisitor& v) { ZS_FIELD(v, hitPoints); }

// Two hits of 60 on 100 hit points leave 40, then -20, which is set to 0 and calls Die. Further
// hits return at the top, so they are neither counted nor able to kill twice.
void KitTargetNpcBody::ApplyDamage(float damage, Vec3, Vec3, Transform*, bool, bool isExplosion, Rigidbody*, float) {
    if (hitPoints <= 0) return;  // already dead
    ++_hits;
    _lastExplosion = isExplosion;
    hitPoints -= damage;
    if (hitPoints > 0) return;
    hitPoints = 0;
    if (auto* npc = GetComponent<KitTargetNpc>()) npc->Die();
}

// Looks up through the parents, so a hit on a limb is charged to the whole NPC.
KitCharacterTarget* KitTargetNpcPart::Body() const { return GetGameObject().GetComponentInParent<KitTargetNpcBody>(); }

Rigidbody* KitTargetNpcPart::HitBody() const { return GetComponent<Rigidbody>(); }

ZS_REGISTER_COMPONENT(KitTargetNpc);
ZS_REGISTER_COMPONENT(KitTargetNpcBody);
ZS_REGISTER_COMPONENT(KitTargetNpcPart);

}  // namespace Kit
