/*
 * Runs a zombie through cooperating routines. OnEnable gathers its parts, SpawnNPC puts it into
 * play, and StartInCharge picks the hunt, the patrol or the watch to make the decisions, 0.3
 * seconds apart. Each decision looks and listens through CanSeeTarget, whose flags and timeout
 * settle whether to chase, bite or give up. Movement goes through speedAmt and TravelToPoint,
 * while SetSpeed turns a speed into clip, animator flags and step interval, which the footstep and
 * yaw routines read. Bites, flinches and screams each lower a finished flag that holds travel back
 * until they end.
 */
#include "combat/zombies/ai.h"

#include "combat/damage/character_damage.h"
#include "combat/damage/location_damage.h"
#include "combat/zombies/ai_debug_markers.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/operations.h"
#include "platform/engine/random.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/kit/kit_npc_attack.h"
#include "platform/kit/kit_npc_registry.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_walker.h"
#include "platform/kit/kit_waypoint_group.h"
#include "platform/kit/kit_weapon.h"
#include "platform/kit/kit_weapons.h"
#include "platform/log.h"
#include "platform/navigation.h"
#include "platform/physics.h"

#include <cmath>

using namespace Engine;

ZS_REGISTER_COMPONENT(AI);

namespace {

constexpr float kPass = 0.3f;            // seconds between two decisions
constexpr float kSpawnBlindSeconds = 1;  // a fresh zombie looks about first
constexpr float kShotHeardSeconds = 2;
// For this long after the walker's DropTime, HearsPlayer ignores shots.
constexpr float kDropQuietSeconds = 2.5f;
// The arc cosine of -0.45 is about 117 degrees, so a player counts as behind within roughly 63
// degrees either side of straight back.
constexpr float kBehindDot = -0.45f;
constexpr float kAgentAcceleration = 60;
constexpr float kLeaning = 0.1f;     // |lean| above this is a lean
constexpr float kLeanSeenFrom = 2;   // closer than this a lean hides nothing
constexpr float kWalkAfterRun = 2;   // seconds a follower keeps running after catching up

double Now() { return Time::Now(); }

// Dropping the height leaves headings alone to be compared. The result can have zero length, so
// test it before normalising.
Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// Beyond this the player cannot tell how neatly a zombie steers round the others.
constexpr float kCarefulSteeringRange = 30;

// Set again on each look at the player, so the steering follows the distance as it changes.
// Exactly 30 still counts as near.
void SteerFor(NavMeshAgent* agent, float distanceToPlayer) {
    if (!agent) return;
    agent->ObstacleAvoidance =
        distanceToPlayer > kCarefulSteeringRange ? NavMeshAgent::Steering::Low : NavMeshAgent::Steering::High;
}

}  // namespace

void AI::Fields(FieldVisitor& v) {
    KitNpc::Fields(v);
    ZS_FIELD(v, useMecanim);
    ZS_FIELD(v, objectWithAnims);
    ZS_FIELD(v, enemy1);
    ZS_FIELD(v, enemy2);
    ZS_FIELD(v, randomSpawnChance);
    ZS_FIELD(v, runSpeed);
    ZS_FIELD(v, walkSpeed);
    ZS_FIELD(v, walkAnimSpeed);
    ZS_FIELD(v, runAnimSpeed);
    ZS_FIELD(v, shootAnimSpeed);
    ZS_FIELD(v, idleYaw);
    ZS_FIELD(v, movingYaw);
    ZS_FIELD(v, ignoreFriendlyFire);
    ZS_FIELD(v, patrolOnce);
    ZS_FIELD(v, followOnUse);
    ZS_FIELD(v, pickNextDestDist);
    ZS_FIELD(v, vocalVol);
    ZS_FIELD(v, stayFx1);
    ZS_FIELD(v, stayFx2);
    ZS_FIELD(v, followFx1);
    ZS_FIELD(v, followFx2);
    ZS_FIELD(v, jokeFx);
    ZS_FIELD(v, jokeFx2);
    ZS_FIELD(v, jokeActivate);
    ZS_FIELD(v, tauntSnds);
    ZS_FIELD(v, cancelAttackTaunt);
    ZS_FIELD(v, tauntDelay);
    ZS_FIELD(v, tauntChance);
    ZS_FIELD(v, tauntVol);
    ZS_FIELD(v, alertSnds);
    ZS_FIELD(v, alertVol);
    ZS_FIELD(v, footSteps);
    ZS_FIELD(v, footStepVol);
    ZS_FIELD(v, walkStepTime);
    ZS_FIELD(v, runStepTime);
    ZS_FIELD(v, shootRange);
    ZS_FIELD(v, listenRange);
    ZS_FIELD(v, shotDuration);
    ZS_FIELD(v, delayShootTime);
    ZS_FIELD(v, randShotDelay);
    ZS_FIELD(v, shootAngle);
    ZS_FIELD(v, TargetSpottedReactionTime);
    ZS_FIELD(v, hitReactionTime);
    ZS_FIELD(v, DyingTime);
    ZS_FIELD(v, isCrawling);
    ZS_FIELD(v, DeadEffect1);
    ZS_FIELD(v, DeadEffect2);
    ZS_FIELD(v, drawDebugGizmos);
}

void AI::Operations(OperationList& list) {
    KitNpc::Operations(list);
    list.Add("ShowDebugGizmos", OperationList::Plain([this] {
                 // Kept in the field as well, so OnEnable brings the markers back when the zombie
                 // is enabled again.
                 drawDebugGizmos = true;
                 ShowDebugGizmos();
             }));
}

// The markers cost nothing until asked for: their component draws them.
void AI::ShowDebugGizmos() {
    auto* markers = GetComponent<AiDebugMarkers>();
    if (!markers) markers = GetGameObject().AddComponent<AiDebugMarkers>();
    markers->SetEnabled(true);
}

// ---- lifecycle ----

void AI::Awake() {
    ChooseBodyModel();
    ReserveRoutines();
}

// Room in the routine free lists for every routine this zombie may run at
// once, so a horde whose bites and turns happen to line up allocates nothing.
void AI::ReserveRoutines() {
    // The static lets the first zombie measure for all later ones. The routines made here are
    // never handed to StartRoutine; they exist to be counted, so a new routine belongs in this
    // list too.
    static const RoutineFrames::Budget budget = RoutineFrames::Measure([this] {
        [[maybe_unused]] Routine made[] = {
            StandWatch(), Patrol(), AttackTarget(), Shoot(), TargetSpottedReaction(), NPCHit(), HitReaction(),
            Dying(), PlayFootSteps(), UpdateModelYaw(), RotateTowards({}, 0, 0, false)};
    });
    RoutineFrames::Reserve(budget);
    _routineBudget = &budget;
}

void AI::OnDestroy() {
    // A zombie that never reserved has a null budget and releases nothing; clearing it afterwards
    // keeps the release from happening twice.
    if (_routineBudget) RoutineFrames::Release(*_routineBudget);
    _routineBudget = nullptr;
}

// One of the two body models, at even odds.
void AI::ChooseBodyModel() {
    if (!enemy1 && !enemy2) return;
    // Both go dark first, so whichever was left active in the scene cannot show beside the chosen
    // one.
    if (enemy1) enemy1->SetActive(false);
    if (enemy2) enemy2->SetActive(false);
    const bool first = Random::Range(0, 100) < 50;
    // The draw matters only when both models are set. With enemy1 missing, a draw of 20 still
    // gives enemy2; with enemy2 missing, a draw of 70 still gives enemy1.
    GameObject* chosen = first && enemy1 ? enemy1.Get() : (enemy2 ? enemy2.Get() : enemy1.Get());
    objectWithAnims = chosen;
    chosen->SetActive(true);
}

void AI::OnEnable() {
    // The point a watching zombie guards and walks back to; GoToPosition and the patrol move it
    // later.
    startPosition = GetTransform().Position();
    // Far enough back that, at time 0, a MemorySeconds of up to 16 does not read as a recent hit.
    attackedTime = -16;
    timeout = 0;
    if (jokeFx) jokePlaying = -2.0 * jokeFx->Length();  // as if the joke had long ended
    // A zombie enabled again repeats the collision exemption on its next pass.
    _collisionState = false;
    MakeVoices();
    // Without a separate body the zombie's own object stands in. SpawnNPC compares against it and
    // then leaves out the yaw routine, which would otherwise turn the zombie itself.
    if (!objectWithAnims) objectWithAnims = &GetGameObject();
    SetUpAnimation();
    FindPlayer();
    _attack = GetComponent<Kit::KitNpcAttack>();
    _damage = GetComponent<CharacterDamage>();
    _agent = GetComponent<NavMeshAgent>();
    if (_agent) {
        _agent->Speed = runSpeed;
        _agent->Acceleration = kAgentAcceleration;
    }
    // attackRange stays the base value; attackRangeAmt is the working range, which StepWatch
    // widens after a hit.
    attackRangeAmt = attackRange;
    anim = {};
    PlayClip(Clip::Idle);
    if (drawDebugGizmos) ShowDebugGizmos();
    if (!Complete()) return;
    if (!spawned) {
        // Ends routines left from an earlier enabling, so that two of them do not decide for the
        // same zombie.
        StopAllRoutines();
        // A scene builds its navigation mesh once it has loaded: a zombie
        // placed in it waits for its first update to go into play.
        _spawnPending = !_agent->IsOnNavMesh();
        if (!_spawnPending) SpawnNPC();
    }
}

// A zombie missing a part it needs says so once and stays inert.
bool AI::Complete() {
    // Reads the pointers OnEnable looked up, so it must run after them. Only the first gap is
    // named: a zombie lacking both agent and damage reports the agent.
    const char* missing = !_agent                                                ? "NavMeshAgent"
                          : !_damage                                             ? "CharacterDamage"
                          : GetGameObject().GetComponentsInChildren<LocationDamage>().empty() ? "body parts"
                                                                                 : nullptr;
    if (!missing) return true;
    if (!_reportedIncomplete) Log::Error("Zombie '{}' has no {}; it stays where it is", Name(), missing);
    _reportedIncomplete = true;
    return false;
}

void AI::MakeVoices() {
    // The two sources are made together, so one pointer tells for both, and enabling the zombie
    // again adds no second pair.
    if (_footstepsFx) return;
    auto make = [this](float volume) {
        auto* source = GetGameObject().AddComponent<AudioSource>();
        source->PlayOnAwake = false;
        source->Volume = volume;
        source->SpatialBlend = 1;
        source->DopplerLevel = 0;
        source->BypassEffects = source->BypassListenerEffects = source->BypassReverbZones = true;
        source->MaxDistance = 10;
        return source;
    };
    _footstepsFx = make(footStepVol);
    _vocalFx = make(vocalVol);
}

void AI::FindPlayer() {
    // Both pointers change together and are null while there is no player, which is why their
    // users test them. A hunt calls this again in case the player arrived after OnEnable.
    _player = Kit::KitPlayer::Current();
    _walker = _player ? _player->GetGameObject().GetComponent<Kit::KitWalker>() : nullptr;
}

void AI::Start() {
    if (Kit::KitNpcRegistry* registry = Kit::KitNpcRegistry::Instance()) registry->Register(*this);
    // With a randomSpawnChance of 0.3, a draw of 0.42 removes the zombie and a draw of 0.2 keeps
    // it.
    if (Random::Value() > randomSpawnChance) {
        Destroy(&GetGameObject());
        return;
    }
    if (_spawnPending) SpawnNPC();
    _spawnPending = false;
}

void AI::SpawnNPC() {
    if (!Complete()) return;
    // Set first: a crawler put into play crawls from its first step, and
    // one stranded off the mesh still lies where it was placed.
    if (useMecanim && isCrawling) anim.isCrawling = 1;
    if (!_agent || !_agent->IsOnNavMesh()) {
        Log::Error("<color=red>NPC can't find Navmesh:</color> Please bake Navmesh for this scene or reposition NPC "
                   "closer to navmesh.");
        return;
    }
    // Starts the blind second in CanSeeTarget; until it has passed, a look changes nothing.
    spawnTime = Now();
    StartRoutine("PlayFootSteps", PlayFootSteps());
    if (objectWithAnims.Get() != &GetGameObject()) StartRoutine("UpdateModelYaw", UpdateModelYaw());
    StartInCharge();
}

// The routine in charge from the start: the hunt, the route or the watch.
void AI::StartInCharge() {
    if (huntPlayer) {
        FindPlayer();
        // CanSeeTarget passes over the player for faction 1 until he has attacked, so a zombie
        // sent hunting must leave that faction.
        factionNum = 2;
        TargetPlayer();
        if (target) lastVisibleTargetPosition = TargetPoint();
        // The base is raised along with the working range, because StepWatch works attackRangeAmt
        // out from attackRange and would otherwise shrink it again.
        attackRange = 2048;
        attackRangeAmt = attackRange;
        StartRoutine("AttackTarget", AttackTarget());
        speedAmt = runSpeed;
        if (target) TravelToPoint(target->GetTransform().Position());
        return;
    }
    Kit::KitWaypointGroup* route = waypointGroup.Get();
    // firstWaypoint counts from 1 and the route from 0: a value of 3 starts at index 2. Zero, a
    // number past the end or an empty slot makes the zombie stand watch instead.
    if (!standWatch && route && firstWaypoint >= 1 && firstWaypoint <= route->Count() && route->At(firstWaypoint - 1)) {
        _curWayPointNumber = firstWaypoint - 1;
        _curWayPoint = route->At(_curWayPointNumber);
        // TravelToPoint takes its speed from speedAmt, so this must be set before the call.
        speedAmt = runSpeed;
        startPosition = _curWayPoint->GetTransform().Position();
        TravelToPoint(startPosition);
        StartRoutine("Patrol", Patrol());
        return;
    }
    TravelToPoint(startPosition);
    StartRoutine("StandWatch", StandWatch());
}

void AI::GoToPosition(Vec3 position, bool runToPos) {
    // An order has no target of its own: it moves the guarded point, and the next watch pass heads
    // there. With runToPos set the zombie runs, and an order then outranks following in MoveWatch.
    // A turn in progress is cut short so it does not hold the old heading.
    startPosition = position;
    orderedMove = runToPos;
    cancelRotate = true;
}

void AI::ChangeFaction(int factionChange) {
    // Dropped so that an enemy chosen under the old faction is not carried into the new one.
    target = nullptr;
    factionNum = factionChange;
}

// ---- movement ----

void AI::TravelToPoint(Vec3 position) {
    // A bite, flinch or scream has stopped the agent, and a destination given meanwhile would set
    // it moving in the middle of the action.
    if (!attackFinished || !hitReactionFinished || !TargetSpotReactionFinished || !_agent) return;
    // A point off the mesh leaves the zombie where it is; the next pass tries again.
    _agent->SetDestination(position);
    // StopAgent leaves the agent stopped, and a new destination should start it again.
    _agent->SetIsStopped(false);
    _agent->Speed = CrawlLimited(speedAmt);
    // Comes after SetDestination because SetSpeed asks whether a path exists or is pending; asked
    // earlier, a standing zombie would be given the idle clip.
    SetSpeed(speedAmt);
}

// A zombie on the ground drags itself no faster than it walks; running
// waits until it is up.
float AI::CrawlLimited(float speed) const { return anim.isCrawling > 0 ? std::min(speed, walkSpeed) : speed; }

// Runs at the target's present position, seen or not. Without a usable target it zeroes timeout,
// so AttackTarget gives up on its next unseen pass. A hunter returns early since AttackTarget
// sends it travelling itself.
void AI::SearchTarget() {
    if (!attackFinished) return;
    if (!TargetUsable()) {
        timeout = 0;
        damaged = false;
        return;
    }
    if (huntPlayer) return;
    speedAmt = runSpeed;
    TravelToPoint(target->GetTransform().Position());
}

void AI::SetSpeed(float speed) {
    // Speed alone does not make a gait. With walkSpeed 1, a speed of 4 runs and 1 walks while
    // there is a path, but 4 without a path still ends in the idle branch.
    const bool moving = _agent && (_agent->HasPath() || _agent->PathPending());
    if (speed > walkSpeed && moving) {
        stepInterval = runStepTime;
        PlayClip(Clip::Run);
        if (!useMecanim) return;
        anim.Attacking = anim.Walk = anim.Idle = anim.HitReaction = anim.Screaming = false;
        anim.Run = true;
    } else if (speed > 0 && moving) {
        stepInterval = walkStepTime;
        PlayClip(Clip::Walk);
        if (!useMecanim) return;
        anim.Attacking = anim.Run = anim.Idle = anim.HitReaction = anim.Screaming = false;
        anim.Walk = true;
    } else {
        // Not a time: a value of zero or below silences the footsteps and turns the model to
        // idleYaw.
        stepInterval = -1;
        PlayClip(Clip::Idle);
        if (!useMecanim) return;
        if (TargetSpotReactionFinished) anim.Screaming = false;
        // The scream and the flinch raise their flag and then call SetSpeed(0), so a flag may fall
        // only when its action is over. The flinch also waits for hitTime, and the bite for both
        // hitTime and attackTime.
        if (hitReactionFinished && hitTime < Now()) {
            anim.HitReaction = false;
            if (attackFinished && attackTime < Now()) anim.Attacking = false;
        } else {
            anim.Idle = false;
        }
        anim.Walk = anim.Run = false;
    }
}

void AI::StopAgent() {
    if (_agent && _agent->IsOnNavMesh()) _agent->SetIsStopped(true);
}

void AI::IdleStop() {
    speedAmt = 0;
    StopAgent();
    SetSpeed(0);
    if (!useMecanim) return;  // SetSpeed faded to "idle"
    // SetSpeed never raises Idle, so it is raised here, once the bite and the two seconds after
    // its strike are over.
    if (attackFinished && attackTime < Now()) anim.Idle = true;
    anim.Walk = anim.Run = false;
}

// Walks the route to and fro. With four waypoints the indices run 0, 1, 2, 3, 2, 1, 0, 1; the end
// points turn _countBackwards round and are not visited twice in a row. A route of one or none
// gives 0, which keeps the index from stepping outside.
int AI::PickNextWaypoint(int n, int count) {
    if (count <= 1) return 0;
    if (_countBackwards) {
        if (n <= 0) {
            _countBackwards = false;
            return 1;
        }
        return n - 1;
    }
    if (n < count - 1) return n + 1;
    _countBackwards = true;
    return n - 1;
}

// ---- perception ----

GameObject* AI::PlayerBody() const { return _player ? &_player->GetGameObject() : nullptr; }

bool AI::TargetIsPlayer() const { return target && target.Get() == PlayerBody(); }

GameObject* AI::LeanObject() const {
    Transform* lean = _walker ? _walker->LeanObject() : nullptr;
    return lean ? &lean->GetGameObject() : nullptr;
}

// The leading test matters: without a walker LeanObject is null, and a missing target would
// otherwise equal it.
bool AI::TargetIsLean() const { return target && target.Get() == LeanObject(); }

bool AI::TargetUsable() const {
    if (!target) return false;
    // The player and the lean have no AI component to ask, so they pass before the test that
    // another NPC must meet.
    if (TargetIsPlayer() || TargetIsLean()) return true;
    return TargetAIComponent && TargetAIComponent->Enabled();
}

Vec3 AI::TargetPoint() const {
    // With no target the aim stays on the place it was last seen.
    if (!target) return lastVisibleTargetPosition;
    const Transform& at = target->GetTransform();
    return at.Position() + at.Up() * targetEyeHeight;
}

void AI::TargetPlayer() {
    GameObject* body = PlayerBody();
    // Without a player the present target is kept.
    if (!body) return;
    target = body;
    TargetAIComponent = nullptr;
    // A capsule 2 high puts the aimed point 0.5 above the position, the same quarter that
    // CanSeeTarget uses for the chest.
    targetEyeHeight = Kit::PlayerCapsuleHeight(*body) * 0.25f;
}

// The view round the corner the player leans out of, seen where it is.
void AI::TargetLean() {
    target = LeanObject();
    TargetAIComponent = nullptr;
    targetEyeHeight = 0;
}

// The order is to drop a dead target, listen for the player, settle body or lean, then test range,
// back and line of sight. The outcome lies in targetVisible and the heard flags, not in a return
// value.
void AI::CanSeeTarget() {
    if (Now() - spawnTime < kSpawnBlindSeconds) return;
    // An NPC switched off or an object taken out of the scene must go before anything below
    // measures a distance to it.
    if ((TargetAIComponent && !TargetAIComponent->Enabled()) || (target && !target->ActiveInHierarchy())) {
        target = nullptr;
        TargetAIComponent = nullptr;
        targetVisible = false;
        heardTarget = false;
        return;
    }
    GameObject* body = PlayerBody();
    auto* capsule = body ? body->GetComponent<CharacterController>() : nullptr;
    if ((factionNum != 1 || playerAttacked) && capsule) {
        const Vec3 chest = body->GetTransform().Position() + body->GetTransform().Up() * (capsule->Height * 0.25f);
        const float distance = glm::length(chest - EyePosition());
        SteerFor(_agent, distance);
        // A shot heard is enough for StepWatch to attack, so the look ends here. The next look
        // goes on to the sight tests, because heardPlayer is then set.
        if (HearsPlayer(distance)) return;
        // A hunter is turned back to the player on each look, whatever target it was given in
        // between.
        if (huntPlayer) TargetPlayer();
        FollowLean(distance);
    }
    if (!TargetUsable()) {
        targetVisible = false;
        return;
    }
    const Vec3 eye = EyePosition();
    const Vec3 toTarget = TargetPoint() - eye;
    targetDistance = glm::length(toTarget);
    // Out of range counts as blocked. So does a distance near zero, which the division below could
    // not take.
    sightBlocked = targetDistance > attackRangeAmt || targetDistance < 1e-4f;
    if (sightBlocked) {
        targetVisible = false;
        return;
    }
    const Vec3 direction = toTarget / targetDistance;
    // Tested before the cast, so a calm zombie misses a player at its back even with nothing in
    // between.
    if (PlayerBehind()) {
        sightBlocked = playerIsBehind = true;
        targetVisible = false;
        return;
    }
    playerIsBehind = false;
    // A body is looked for with some width, the head round a corner with less, an NPC along a line.
    const float radius = _agent ? _agent->Radius : 0.3f;
    // The first thing past its own body decides, so the cast stops there.
    const Transform& self = GetTransform();
    RaycastHit hit;
    bool struck;
    if (TargetIsPlayer())
        struck = Physics::SphereCastPast(self, eye, radius * 0.35f, direction, hit, targetDistance, SearchMask);
    else if (TargetIsLean())
        struck = Physics::SphereCastPast(self, eye, radius * 0.1f, direction, hit, targetDistance, SearchMask);
    else
        struck = Physics::RaycastPast(self, eye, direction, hit, targetDistance, SearchMask);
    // A cast that strikes nothing means a clear view.
    sightBlocked = SightBlockedBy(struck ? &hit : nullptr);
    targetVisible = !sightBlocked;
    // Changes only on a clear view, so once sight is lost it still tells whether the lean or the
    // body was seen last.
    if (!sightBlocked) pursueTarget = TargetIsLean();
    if (!sightBlocked || huntPlayer || !TargetAIComponent) return;
    // A fight going on behind the wall is heard.
    auto* other = dynamic_cast<AI*>(TargetAIComponent.Get());
    // attackTime lies two seconds past a strike, so this holds while the other zombie has bitten
    // within that time.
    if (other && other->attackTime > Now() && targetDistance < listenRange) {
        timeout = Now() + MemorySeconds;
        heardTarget = true;
    }
}

// An unsilenced shot of the player's current gun within earshot.
bool AI::HearsPlayer(float distance) {
    // One alarm is enough: heardPlayer stays up until AttackTarget clears it, and later shots do
    // not renew the timeout here.
    if (heardPlayer || huntPlayer) return false;
    if (_walker && Now() - _walker->DropTime() <= kDropQuietSeconds) return false;
    // A zombie busy with another NPC is not drawn away by the player's shot.
    if (distance >= listenRange || (target && !TargetIsPlayer() && !TargetIsLean())) return false;
    Kit::KitWeapons* weapons = _player ? _player->Weapons() : nullptr;
    Kit::KitWeapon* weapon = weapons ? weapons->CurrentWeapon() : nullptr;
    // The window lets passes 0.3 seconds apart catch a single moment: a shot at 10.0 is heard by a
    // look at 11.9, but no longer at 12.0.
    if (!weapon || Now() - weapon->shootStartTime >= kShotHeardSeconds || weapon->silentShots) return false;
    if (TargetIsLean()) {
        TargetLean();
        pursueTarget = true;
    } else {
        TargetPlayer();
    }
    timeout = Now() + MemorySeconds;
    heardPlayer = true;
    return true;
}

// A zombie after a player who leans out from cover watches the lean; once
// the player stands straight again, or comes close, the body again.
void AI::FollowLean(float distance) {
    if (!_walker || distance >= attackRangeAmt) return;
    const float lean = std::abs(_walker->LeanAmount());
    // A calm zombie keeps watching the body; only one hit lately or one that heard a shot follows
    // the lean.
    const bool alerted = Now() - attackedTime < MemorySeconds || heardPlayer;
    if (distance > kLeanSeenFrom && lean > kLeaning && TargetIsPlayer() && alerted && LeanObject()) TargetLean();
    // Exactly at either limit neither line switches. At distance 5 an alerted zombie takes the
    // lean at 0.3 and goes back to the body at 0.05.
    if ((distance < kLeanSeenFrom || lean < kLeaning) && TargetIsLean()) TargetPlayer();
}

// A calm zombie does not notice a player creeping up behind it.
bool AI::PlayerBehind() const {
    // Anything that has alerted the zombie, such as a recent hit, a sighting still in memory or a
    // heard shot, takes the player's cover away. So does sprinting.
    if (huntPlayer || timeout > Now() || Now() - attackedTime <= MemorySeconds || !TargetIsPlayer() || heardPlayer)
        return false;
    if (_walker && _walker->Sprinting()) return false;
    const Vec3 toTarget = Flat(target->GetTransform().Position() - GetTransform().Position());
    if (glm::length(toTarget) < 1e-4f) return false;
    // A player at the side gives 0 and one at 110 degrees about -0.34, and both are noticed; at
    // 120 degrees the value is -0.5 and he is not.
    return glm::dot(glm::normalize(toTarget), GetTransform().Forward()) < kBehindDot;
}

bool AI::SightBlockedBy(const RaycastHit* hit) const {
    if (!hit) return false;
    // A friend the player has not hurt does not look through the player.
    const bool spareThePlayer = factionNum == 1 && !playerAttacked && _walker;
    if (spareThePlayer && (hit->collider == _walker->Capsule() || hit->collider == _walker->LeanCollider())) return true;
    // Body parts are children of the target, so a hit on a limb counts as seeing it. With no
    // target any hit blocks.
    return !(target && hit->gameObject->GetTransform().IsChildOf(target->GetTransform()));
}

// ---- routines ----

// Once: the player walks through zombies' bodies rather than being shoved by them.
void AI::IgnorePlayerCollisions() {
    GameObject* body = PlayerBody();
    auto* capsule = body ? body->GetComponent<CharacterController>() : nullptr;
    // While the player is absent or inactive nothing is marked as done, so a later pass tries
    // again.
    if (_collisionState || !capsule || !body->ActiveInHierarchy()) return;
    for (Collider* part : GetGameObject().GetComponentsInChildren<Collider>(true))
        Physics::IgnoreCollision(*part, *capsule);
    _collisionState = true;
}

// Steps 2 to 4 of a watch or patrol pass: true when an attack ran.
bool AI::StepWatch() {
    // A hit makes the zombie look six times as far: an attackRange of 20 becomes 120 until
    // MemorySeconds have passed, then falls back.
    attackRangeAmt = Now() - attackedTime < MemorySeconds ? attackRange * 6 : attackRange;
    IgnorePlayerCollisions();
    CanSeeTarget();
    if ((target && targetVisible) || heardPlayer || heardTarget) return true;
    // Asked only when nothing was noticed, and the pass reports false whatever is found, so a new
    // target is first looked at on the next pass.
    if (Kit::KitNpcRegistry* registry = Kit::KitNpcRegistry::Instance())
        registry->FindClosestTarget(GetGameObject(), *this, GetTransform().Position(), attackRangeAmt, factionNum);
    return false;
}

// Step 5 of a watch pass: back to the guarded point, after the player, or stand.
void AI::MoveWatch() {
    // The zombie stays put for two seconds after its strike.
    if (attackTime >= Now()) return;
    const bool following = followPlayer && !orderedMove;
    if (!following && FlatDistance(startPosition) > pickNextDestDist) {
        speedAmt = orderedMove ? runSpeed : walkSpeed;
        TravelToPoint(startPosition);
    } else if (!following || !FollowStep()) {
        IdleStop();
    }
}

// After the followed player: running to catch up, walking once close again.
// False when the player is near enough to stand.
bool AI::FollowStep() {
    GameObject* body = PlayerBody();
    if (!body) return false;
    const Vec3 at = body->GetTransform().Position();
    const float distance = FlatDistance(at);
    if (distance <= pickNextDestDist) return false;
    // With pickNextDestDist 2 the zombie stands up to 2, walks up to 4 and runs beyond. Between 2
    // and 4, speedAmt is left alone until two seconds after the last run, which keeps it from
    // switching gait at the border.
    if (distance > 2 * pickNextDestDist) {
        speedAmt = runSpeed;
        lastRunTime = Now();
    } else if (Now() - lastRunTime > kWalkAfterRun) {
        speedAmt = walkSpeed;
    }
    TravelToPoint(at);
    return true;
}

// Step 5 of a patrol pass: true when an ordered move has arrived and the
// zombie goes on to stand watch there.
bool AI::MovePatrol(Vec3 waypoint) {
    if (attackTime >= Now()) return false;
    if (orderedMove && !followPlayer) {
        // On arrival startPosition is already the ordered point, so the watch that takes over
        // guards it.
        if (FlatDistance(startPosition) > pickNextDestDist) {
            speedAmt = runSpeed;
            TravelToPoint(startPosition);
            return false;
        }
        IdleStop();
        return true;
    }
    if (!followPlayer) {
        speedAmt = walkOnPatrol ? walkSpeed : runSpeed;
        TravelToPoint(waypoint);
    } else if (!FollowStep()) {
        IdleStop();
    }
    return false;
}

float AI::FlatDistance(Vec3 point) const { return Math::FlatDistance(point, GetTransform().Position()); }

Routine AI::StandWatch() {
    Log::Info("Standing Watch");
    while (true) {
        if (huntPlayer) {
            // With huntPlayer set, StartInCharge takes its first branch and starts AttackTarget,
            // so this routine ends to leave the decisions to that one.
            SpawnNPC();
            co_return;
        }
        // The watch is suspended until the attack gives up, and then walks the zombie back to its
        // post.
        if (StepWatch()) co_await AttackTarget();
        MoveWatch();
        co_await Wait::Seconds(kPass);
    }
}

Routine AI::Patrol() {
    Log::Info("Patrolling");
    while (true) {
        if (huntPlayer) {
            SpawnNPC();
            co_return;
        }
        Kit::KitWaypointGroup* route = waypointGroup.Get();
        // A route taken away or emptied in the middle of a patrol ends in a watch at
        // startPosition.
        if (!_curWayPoint || !route || route->Count() == 0) {
            StartRoutine("StandWatch", StandWatch());
            co_return;
        }
        Vec3 w = _curWayPoint->GetTransform().Position();
        const float dist = FlatDistance(w);
        const bool last = _curWayPointNumber == route->Count() - 1;
        // A single waypoint ends the patrol on arrival, as does the last one with patrolOnce;
        // otherwise the zombie turns back there.
        if (dist < pickNextDestDist && ((patrolOnce && last) || route->Count() == 1)) {
            speedAmt = 0;
            startPosition = w;
            StartRoutine("StandWatch", StandWatch());
            co_return;
        }
        if (dist < pickNextDestDist) {
            // w still holds the waypoint just reached, so the zombie heads for the new one from
            // the next pass on.
            _curWayPointNumber = PickNextWaypoint(_curWayPointNumber, route->Count());
            _curWayPoint = route->At(_curWayPointNumber);
            if (spawned) walkOnPatrol = true;
        }
        if (StepWatch()) {
            co_await AttackTarget();
        } else if (MovePatrol(w)) {
            StartRoutine("StandWatch", StandWatch());
            co_return;
        }
        co_await Wait::Seconds(kPass);
    }
}

// Holds the decisions until the target is lost, out of range or forgotten, then returns to the
// watch or patrol awaiting it. A hunter leaves only when it has no target.
Routine AI::AttackTarget() {
    while (true) {
        if (Time::TimeSinceLevelLoad() < 1) co_await Wait::Seconds(1);
        if (!target || (TargetAIComponent && !TargetAIComponent->Enabled() && !huntPlayer)) {
            timeout = 0;
            heardPlayer = heardTarget = damaged = false;
            TargetAIComponent = nullptr;
            co_return;
        }
        PlayTaunt();
        if (PlayAlert()) co_await TargetSpottedReaction();
        // The target may have vanished during the scream, so it is tested again before its
        // position is read.
        const float d = target ? glm::length(target->GetTransform().Position() - GetTransform().Position()) : 0;
        if (huntPlayer) {
            TargetPlayer();
            speedAmt = runSpeed;
            if (target) TravelToPoint(target->GetTransform().Position());
        } else {
            if (heardPlayer && (TargetIsPlayer() || TargetIsLean())) SearchTarget();
            if (heardTarget) SearchTarget();
            // This loop does not recompute attackRangeAmt, so a range widened by a hit holds for
            // the whole chase.
            if (d > attackRangeAmt) {
                speedAmt = walkSpeed;
                target = nullptr;
                co_return;
            }
        }
        // After a lean was seen last, the zombie remembers the corner rather than the body behind
        // it.
        lastVisibleTargetPosition = pursueTarget && LeanObject() ? LeanObject()->GetTransform().Position() : TargetPoint();
        CanSeeTarget();
        if (targetVisible) {
            // Each sighting starts the memory afresh. Seen last at 10 with a MemorySeconds of 5,
            // the target is chased until 15 and then given up.
            timeout = Now() + MemorySeconds;
            if (d > shootRange) {
                if (!huntPlayer) SearchTarget();
            } else {
                if (!turning) {
                    // By handle: a stop by name looks through every zombie's routines.
                    StopRoutine(_turn);
                    // Turns for at most two seconds and, being an attacking turn, follows the
                    // target as it moves instead of the point passed in.
                    _turn = StartRoutine("RotateTowards", RotateTowards(lastVisibleTargetPosition, 20, 2, true));
                }
                speedAmt = 0;
                SetSpeed(0);
                // SetSpeed changes only clip, flags and step interval, so the agent's own speed
                // has to be zeroed separately.
                if (_agent) _agent->Speed = 0;
            }
            speedAmt = runSpeed;
            const Vec3 facing = Flat(GetTransform().Forward());
            const Vec3 toTarget = Flat(lastVisibleTargetPosition - EyePosition());
            // Stays at 180 when either direction is too short to measure, which makes the bite
            // wait under a smaller shootAngle.
            float angle = 180;
            if (glm::length(facing) > 1e-4f && glm::length(toTarget) > 1e-4f)
                angle = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(facing), glm::normalize(toTarget)), -1.0f, 1.0f)));
            // With shootRange 2 and shootAngle 30, a target 1.5 away and 12 degrees off is bitten;
            // at 50 degrees the zombie waits for its turn to bring it round.
            if (d < shootRange && angle < shootAngle) {
                if (attackFinished) {
                    co_await Shoot();
                } else {
                    speedAmt = 0;
                    SetSpeed(0);
                    StopAgent();
                }
            }
        } else if (!huntPlayer && attackFinished) {
            // Out of sight but not yet forgotten, the target is still run at; only a timeout in
            // the past ends the chase.
            if (timeout < Now()) {
                heardPlayer = heardTarget = alertTaunt = false;
                speedAmt = 0;
                SetSpeed(0);
                StopAgent();
                target = nullptr;
                co_return;
            }
            speedAmt = runSpeed;
            SetSpeed(speedAmt);
            SearchTarget();
        }
        co_await Wait::Seconds(kPass);
    }
}

Routine AI::Shoot() {
    // Lowered before the first wait, so TravelToPoint refuses to move the zombie during the bite.
    attackFinished = false;
    speedAmt = 0;
    SetSpeed(0);
    StopAgent();
    if (useMecanim) {
        anim.Idle = anim.Walk = anim.Run = false;
        anim.Attacking = true;
    } else {
        PlayClip(Clip::Shoot);
    }
    co_await Wait::Seconds(delayShootTime);
    if (_attack) _attack->Fire();
    if (cancelAttackTaunt) StopVoice();
    // Marks a recent strike for others to read: it holds back MoveWatch and MovePatrol, keeps the
    // Attacking flag from falling in SetSpeed, and lets zombies that target this one hear the
    // fight.
    attackTime = Now() + 2;
    // The clip plays out before the pause; the animator's graph times its own.
    const float pause = useMecanim ? Random::Range(shotDuration, shotDuration + 0.75f)
                                   : ClipLength(Clip::Shoot) + Random::Range(shotDuration, shotDuration + randShotDelay);
    // The delay is waited a second time here. With the animator, a delay of 0.4 and a shotDuration
    // of 1, a bite lasts 0.4 + 0.4 + 1 to 1.75, so 1.8 to 2.55 seconds in all.
    co_await Wait::Seconds(delayShootTime + pause);
    attackFinished = true;
    if (useMecanim) anim.Attacking = false;
}

Routine AI::TargetSpottedReaction() {
    // Must be down before SetSpeed(0) below, which would otherwise clear the Screaming flag just
    // raised.
    TargetSpotReactionFinished = false;
    if (useMecanim) {
        anim.Idle = anim.Walk = anim.Run = anim.Attacking = anim.HitReaction = false;
        anim.Screaming = true;
        Log::Info("Screamnig");
    }
    if (_agent && _agent->IsOnNavMesh()) {
        speedAmt = 0;
        StopAgent();
        SetSpeed(0);
    }
    co_await Wait::Seconds(TargetSpottedReactionTime);
    // A crawler gets up after its first scream.
    if (isCrawling && anim.isCrawling > 0) {
        // Lifts the walking limit in CrawlLimited. Clearing isCrawling too keeps a later SpawnNPC
        // from laying the zombie down again.
        anim.isCrawling = 0;
        isCrawling = false;
    }
    TargetSpotReactionFinished = true;
    if (useMecanim) anim.Screaming = false;
}

Routine AI::NPCHit() { co_await HitReaction(); }

Routine AI::HitReaction() {
    hitReactionFinished = false;
    if (useMecanim) {
        anim.Idle = anim.Walk = anim.Run = anim.Attacking = false;
        anim.HitReaction = true;
        Log::Info("Hit reaction playing");
    }
    if (_agent && _agent->IsOnNavMesh()) {
        speedAmt = 0;
        SetSpeed(0);
        StopAgent();
    }
    co_await Wait::Seconds(hitReactionTime);
    // For one more second SetSpeed(0) leaves the hit and bite flags alone.
    hitTime = Now() + 1;
    hitReactionFinished = true;
    if (useMecanim) anim.HitReaction = false;
}

Routine AI::Dying() {
    // Comes before the death state is set, so no deciding routine goes on to move the body or
    // raise another flag.
    StopAllRoutines();
    anim = {};
    anim.Idle = false;
    anim.Dead = true;
    if (useMecanim) {
        Log::Info("Die reaction playing");
        // The draw is 1 or 2, so the effects have even odds. If the one drawn is not set, no
        // effect appears and the other is not tried.
        GameObject* effect = Random::Range(1, 3) == 1 ? DeadEffect1.Get() : DeadEffect2.Get();
        if (effect) Instantiate(*effect, GetTransform().Position(), GetTransform().Rotation())->SetActive(true);
    }
    if (_agent && _agent->IsOnNavMesh()) {
        speedAmt = 0;
        SetSpeed(0);
        StopAgent();
    }
    DyingTime /= 10;
    co_await Wait::Seconds(DyingTime);
}

Routine AI::RotateTowards(Vec3 position, float rotationSpeed, float turnTimer, bool attacking) {
    const double start = Now();
    SetSpeed(0);
    StopAgent();
    while (Now() - start < turnTimer && !cancelRotate) {
        turning = true;
        GameObject* lean = pursueTarget ? LeanObject() : nullptr;
        // A lean being pursued comes first, then the live target of an attacking turn, and last
        // the fixed point. It is chosen anew each frame, so the turn follows a moving target.
        Vec3 look = lean                        ? lean->GetTransform().Position()
                    : attacking && TargetUsable() ? TargetPoint()
                                                  : position;
        lastVisibleTargetPosition = look;
        Vec3 direction = Flat(look - GetTransform().Position());
        if (direction.x == 0 || direction.z == 0) break;
        Quat wanted = Math::LookRotation(glm::normalize(direction));
        // At 20 and a frame of 0.016 seconds the turn covers 0.32 of what is left, so it slows as
        // it closes in. A frame of 0.1 would give 2, and the limit of 1 stops it from
        // overshooting.
        Quat now = glm::slerp(GetTransform().Rotation(), wanted, std::min(1.0f, rotationSpeed * Time::DeltaTime()));
        Vec3 euler = Math::ToEuler(now);
        // Only the yaw is kept, so the zombie stays upright on a slope.
        GetTransform().SetEulerAngles({0, euler.y, 0});
        co_await Wait::NextFrame();
    }
    // The cancel is used up by this turn; left set, it would end the next one before its first
    // step.
    cancelRotate = false;
    turning = false;
}

Routine AI::UpdateModelYaw() {
    while (true) {
        const float wanted = stepInterval > 0 ? movingYaw : idleYaw;
        const float step = 180 * Time::DeltaTime();
        // At most 180 degrees a second: a frame of 0.02 turns the model by up to 3.6, and a change
        // of 45 takes a quarter of a second. The clamp lands exactly on the wanted yaw.
        _yawAmt += std::clamp(wanted - _yawAmt, -step, step);
        // Only the model's local rotation changes, so the facing used by the sight and bite tests
        // is not touched.
        if (objectWithAnims) objectWithAnims->GetTransform().SetLocalRotation(Math::FromEuler({0, _yawAmt, 0}));
        co_await Wait::NextFrame();
    }
}

Routine AI::PlayFootSteps() {
    while (true) {
        // Not while removed: the win's clearing disables a zombie before its routines end.
        if (!footSteps.empty() && stepInterval > 0 && _footstepsFx && _footstepsFx->IsActiveAndEnabled()) {
            _footstepsFx->Pitch = 1;
            _footstepsFx->Volume = footStepVol;
            _footstepsFx->PlayOneShot(footSteps[Random::Range(0, static_cast<int>(footSteps.size()))]);
        }
        // A walking zombie waits out a whole step, so a change of gait is heard from the following
        // one. A standing zombie is checked each frame, so its first step sounds without delay.
        if (stepInterval > 0)
            co_await Wait::Seconds(stepInterval);
        else
            co_await Wait::NextFrame();
    }
}
