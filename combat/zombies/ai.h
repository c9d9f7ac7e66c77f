#pragma once
// AI: a zombie's behaviour, on its root beside a NavMeshAgent,
// CharacterDamage and the kit's KitNpcAttack. It sees (one multi-hit cast
// on the sight mask every 0.3 s) and hears the player's shots, stands watch
// or walks its route, hunts along the navigation mesh, bites through
// KitNpcAttack, flinches when hit and falls when it dies. Its animation
// parameters are plain flags that the body poser (ZombieBody) reads.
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
    };

    Engine::Ref<Engine::GameObject> objectWithAnims;
    Engine::Ref<Engine::GameObject> enemy1;
    Engine::Ref<Engine::GameObject> enemy2;
    float randomSpawnChance = 1;
    float runSpeed = 6;
    float walkSpeed = 1;
    float idleYaw = 0;
    float movingYaw = 0;
    bool ignoreFriendlyFire = false;
    bool patrolOnce = false;
    float pickNextDestDist = 2.5f;
    float vocalVol = 0.7f;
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
    float shootAngle = 3;
    float TargetSpottedReactionTime = 1.5f;
    float hitReactionTime = 1;
    float DyingTime = 0.01f;

    // ---- state (read and written by CharacterDamage and the level rules) ----
    bool targetVisible = false;
    bool sightBlocked = false;
    bool playerIsBehind = false;
    bool heardPlayer = false;
    bool heardTarget = false;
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
    float speedAmt = 0;
    float stepInterval = -1;
    float attackRangeAmt = 30;
    float targetDistance = 0;
    Engine::Vec3 startPosition{0, 0, 0};
    AnimParams anim;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void SpawnNPC() override;
    void GoToPosition(Engine::Vec3 position, bool runToPos) override;
    void TravelToPoint(Engine::Vec3 position);
    void SearchTarget();
    void CanSeeTarget();
    void SetSpeed(float speed);
    void ChangeFaction(int factionChange);
    // Next waypoint of a back-and-forth route, from the 0-based number of the current one.
    int PickNextWaypoint(int curWaypointNumber, int count);

    // Started by CharacterDamage: a hit that leaves the zombie alive, and the fall.
    Engine::Routine NPCHit();
    Engine::Routine Dying();

    // The point aimed at: the target's position + its up × targetEyeHeight.
    Engine::Vec3 TargetPoint() const;
    Engine::GameObject* PlayerBody() const;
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
    bool Complete();
    void MakeVoices();
    void FindPlayer();
    void TargetPlayer();
    bool HearsPlayer(float distance);
    bool SightBlockedBy(const std::vector<Engine::RaycastHit>& hits) const;
    bool PlayerBehind() const;
    bool StepWatch();
    void MoveWatch();
    void IdleStop();
    void StopAgent();
    void IgnorePlayerCollisions();
    void PlayTaunt();
    bool PlayAlert();
    void PlayVoice(const std::vector<Engine::AudioClipRef>& clips, float volume);
    bool TargetIsPlayer() const;
    bool TargetUsable() const;

    Engine::NavMeshAgent* _agent = nullptr;
    Kit::KitNpcAttack* _attack = nullptr;
    Kit::KitPlayer* _player = nullptr;
    Kit::KitWalker* _walker = nullptr;
    CharacterDamage* _damage = nullptr;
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
