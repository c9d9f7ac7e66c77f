#pragma once
// AI: a zombie's behaviour, on its root beside a NavMeshAgent,
// CharacterDamage and the kit's KitNpcAttack. It sees (one multi-hit cast
// on the sight mask every 0.3 s) and hears the player's shots, stands watch
// or walks its route, hunts along the navigation mesh, bites through
// KitNpcAttack, flinches when hit and falls when it dies. It animates in one
// of two modes: the state-machine parameters in `anim` (useMecanim), or the
// named clips "idle", "walk", "run" and "shoot" on the model's Animation;
// the body poser (ZombieBody) reads `anim`, which in clip mode follows the
// clip last faded to. A friendly NPC follows the player when used.
//
// At most one of StandWatch, Patrol and AttackTarget is in charge; the
// footsteps, the turning and the hit reactions run beside it.

#include "platform/audio/audio_clip.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/kit/kit_npc.h"
#include "platform/physics/physics_queries.h"

#include <vector>

namespace Engine {
class AudioSource;
class NavMeshAgent;
}  // namespace Engine
namespace Kit {
class KitNpcAttack;
class KitNpcRegistry;
class KitPlayer;
class KitWalker;
}  // namespace Kit
namespace Engine {
class Animation;
}
class CharacterDamage;

class AI final : public Kit::KitNpc {
    ZS_COMPONENT(AI)
public:
    // Default, World_Collision, Player, NPCs and LeanCollider.
    static constexpr Engine::LayerMask SearchMask = 1059841;
    static constexpr float MemorySeconds = 6;  // an unseen target is searched this long

    // The animator's parameters, read by the body poser.
    struct AnimParams {
        bool Idle = true, Walk = false, Run = false, Attacking = false, HitReaction = false, Screaming = false;
        bool Dead = false;
        float isCrawling = 0;
    };

    bool useMecanim = false;  // the parameters in `anim`; false: the named clips
    Engine::Ref<Engine::GameObject> objectWithAnims;
    Engine::Ref<Engine::GameObject> enemy1;
    Engine::Ref<Engine::GameObject> enemy2;
    float randomSpawnChance = 1;
    float runSpeed = 6;
    float walkSpeed = 1;
    float walkAnimSpeed = 1;
    float runAnimSpeed = 1;
    float shootAnimSpeed = 1;
    float idleYaw = 0;
    float movingYaw = 0;
    bool ignoreFriendlyFire = false;
    bool patrolOnce = false;
    bool followOnUse = false;  // a friendly NPC follows the player, or stops, when used
    float pickNextDestDist = 2.5f;
    float vocalVol = 0.7f;
    Engine::AudioClipRef stayFx1, stayFx2, followFx1, followFx2, jokeFx, jokeFx2;
    int jokeActivate = 33;  // quick uses before the joke line
    std::vector<Engine::AudioClipRef> tauntSnds;
    bool cancelAttackTaunt = false;
    float tauntDelay = 2;
    float tauntChance = 0.5f;
    float tauntVol = 0.7f;
    std::vector<Engine::AudioClipRef> alertSnds;
    float alertVol = 0.7f;
    std::vector<Engine::AudioClipRef> footSteps;
    float footStepVol = 0.5f;
    float walkStepTime = 1;
    float runStepTime = 1;
    float shootRange = 15;
    float listenRange = 30;
    float shotDuration = 0;
    float delayShootTime = 0.35f;
    float randShotDelay = 0.75f;
    float shootAngle = 3;
    float TargetSpottedReactionTime = 1.5f;
    float hitReactionTime = 1;
    float DyingTime = 0.01f;
    bool isCrawling = false;  // animator mode: crawls until its first scream
    Engine::Ref<Engine::GameObject> DeadEffect1;
    Engine::Ref<Engine::GameObject> DeadEffect2;
    bool drawDebugGizmos = false;  // the eye, the sight line and the target on screen (AiDebugMarkers)

    // ---- state (read and written by CharacterDamage and the level rules) ----
    bool targetVisible = false;
    bool sightBlocked = false;
    bool playerIsBehind = false;
    bool heardPlayer = false;
    bool heardTarget = false;
    bool pursueTarget = false;  // the target is the player's lean object
    bool damaged = false;
    bool playerAttacked = false;
    double timeout = 0;
    double attackedTime = -16;
    double attackTime = -16;
    double hitTime = 0;
    double spawnTime = -1e9;
    double lastTauntTime = -1e9;
    bool attackFinished = true;
    bool hitReactionFinished = true;
    bool TargetSpotReactionFinished = true;
    bool alertTaunt = false;
    bool turning = false;
    bool cancelRotate = false;
    bool orderedMove = false;
    double commandedTime = -1e9;
    double lastRunTime = -1e9;
    double talkedTime = -1e9;
    double jokePlaying = -1e9;
    int jokeCount = 0;
    float speedAmt = 0;
    float stepInterval = -1;
    float attackRangeAmt = 30;
    float targetDistance = 0;
    Engine::Vec3 startPosition{0, 0, 0};
    AnimParams anim;

    void Fields(Engine::FieldVisitor& v) override;
    // Also "ShowDebugGizmos": the markers switched on for a running NPC.
    void Operations(Engine::OperationList& list) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void SpawnNPC() override;
    void GoToPosition(Engine::Vec3 position, bool runToPos) override;
    // The player used this NPC: a friendly one that follows on use starts or
    // stops following, with a voice line (and the joke after many quick uses).
    void CommandNPC() override;
    // Goes to a point at speedAmt (a crawler at no more than walkSpeed).
    void TravelToPoint(Engine::Vec3 position);
    void SearchTarget();
    void CanSeeTarget();
    void SetSpeed(float speed);
    void ChangeFaction(int factionChange);
    // Next waypoint of a back-and-forth route, from the 0-based number of the current one.
    int PickNextWaypoint(int curWaypointNumber, int count);

    // Silences the voice (a taunt or cry cut short by the attack or by death).
    void StopVoice();

    // Started by CharacterDamage: a hit that leaves the zombie alive, and the fall.
    Engine::Routine NPCHit();
    Engine::Routine Dying();

    // The point aimed at: the target's position + its up × targetEyeHeight.
    Engine::Vec3 TargetPoint() const;
    // Whether the first hit of a sight line past the zombie's own body (none:
    // nothing in the way) hides the target: anything but the target does.
    bool SightBlockedBy(const Engine::RaycastHit* hit) const;
    Engine::GameObject* PlayerBody() const;
    // The clip player of the model in clip mode, else none.
    Engine::Animation* Clips() const { return _clips; }
    // The model's animation: on (clip mode: playing "idle") while alive, off once a ragdoll.
    void SetAnimationEnabled(bool enabled);
    Kit::KitPlayer* Player() const { return _player; }
    Engine::NavMeshAgent* Agent() const { return _agent; }

private:
    Engine::Routine StandWatch();
    Engine::Routine Patrol();
    Engine::Routine AttackTarget();
    Engine::Routine Shoot();
    Engine::Routine TargetSpottedReaction();
    Engine::Routine HitReaction();
    Engine::Routine PlayFootSteps();
    Engine::Routine UpdateModelYaw();
    Engine::Routine RotateTowards(Engine::Vec3 position, float rotationSpeed, float turnTimer, bool attacking);

    void ChooseBodyModel();
    void ReserveRoutines();
    bool Complete();
    void MakeVoices();
    void FindPlayer();
    void TargetPlayer();
    bool HearsPlayer(float distance);
    bool PlayerBehind() const;
    bool StepWatch();
    void MoveWatch();
    bool FollowStep();
    bool MovePatrol(Engine::Vec3 waypoint);
    float FlatDistance(Engine::Vec3 point) const;
    float CrawlLimited(float speed) const;
    void StartInCharge();
    void ShowDebugGizmos();
    void IdleStop();
    void StopAgent();
    void IgnorePlayerCollisions();
    void PlayTaunt();
    bool PlayAlert();
    void PlayVoice(const std::vector<Engine::AudioClipRef>& clips, float volume);
    void PlayLine(const Engine::AudioClipRef& first, const Engine::AudioClipRef& second);
    void CountJoke();
    bool TargetIsPlayer() const;
    bool TargetIsLean() const;
    bool TargetUsable() const;
    void TargetLean();
    void FollowLean(float distance);
    Engine::GameObject* LeanObject() const;

    // ---- animation (ai_animation.cpp) ----
    enum class Clip { Idle, Walk, Run, Shoot };
    void SetUpAnimation();
    void PlayClip(Clip clip);
    float ClipLength(Clip clip) const;

    Engine::NavMeshAgent* _agent = nullptr;
    Kit::KitNpcAttack* _attack = nullptr;
    Kit::KitPlayer* _player = nullptr;
    const Engine::RoutineFrames::Budget* _routineBudget = nullptr;  // room reserved for its routines
    Kit::KitWalker* _walker = nullptr;
    CharacterDamage* _damage = nullptr;
    Engine::Animation* _clips = nullptr;
    Engine::AudioSource* _footstepsFx = nullptr;
    Engine::AudioSource* _vocalFx = nullptr;
    Engine::RoutineHandle _turn;
    Engine::Ref<Engine::GameObject> _curWayPoint;
    int _curWayPointNumber = 0;
    bool _countBackwards = false;
    bool _collisionState = false;
    bool _reportedIncomplete = false;
    bool _spawnPending = false;
    float _yawAmt = 0;
};
