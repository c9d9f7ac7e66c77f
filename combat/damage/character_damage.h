#pragma once
// CharacterDamage: a zombie's hit points, on its root beside AI. Hits turn a
// zombie that is badly hurt on whoever hurt it, start its hit reaction, and
// at 0 hit points it dies: out of the kit's lists, its attack off, and, with
// two or more bodies, a ragdoll that drops its gun and that KitRemoveBody
// clears after its stay time. With one body or none it is swapped for its
// dead replacement, posed as it fell, and pushed away from the shot.

#include "platform/audio/audio_clip.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/kit/kit_damage.h"
#include "platform/physics/physics_queries.h"

#include <vector>

class AI;

class CharacterDamage final : public Kit::KitCharacterTarget {
    ZS_COMPONENT(CharacterDamage)
public:
    float hitPoints = 100;    // its value at enabling is the maximum
    float attackForce = 2.75f;  // push on the struck part when the ragdoll falls
    Engine::Ref<Engine::GameObject> gunItem;  // pick-up dropped where the hand gun was
    Engine::Ref<Engine::GameObject> gunObj;   // the gun in the hand, hidden once dropped
    Engine::Ref<Engine::GameObject> deadReplacement;  // the body left by a zombie without a ragdoll
    Engine::AudioClipRef dieSound;
    bool notParent = false;  // destroy the parent instead of the zombie itself
    bool removeBody = false;
    float bodyStayTime = 15;
    float gunStayTime = -1;  // 0 or less: the dropped gun stays
    float sloMoDeathChance = 0;
    int killPoints = 10;  // the score a kill by the player adds to the player and the level
    bool sloMoBackstab = true;
    float sloMoDeathTime = 0.9f;
    float sloMoBackstabTime = 0.9f;
    int raymask = 8192;  // layer mask (NPCs): what the death impulse's cast strikes
    Engine::Ref<AI> AIComponent;

    void Fields(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

    void ApplyDamage(float damage, Engine::Vec3 attackDir, Engine::Vec3 attackerPos, Engine::Transform* attacker,
                     bool isPlayer, bool isExplosion, Engine::Rigidbody* hitBody, float bodyForce) override;
    // Death of a zombie with one body or none: it stops where it stands.
    void Die();
    void RagDollDie(Engine::Rigidbody* hitBody, float bodyForce);

    float InitialHitPoints() const { return initialHitPoints; }
    bool RagdollActive() const { return ragdollActive; }
    bool Dead() const { return hitPoints <= 0; }
    const std::vector<Engine::Rigidbody*>& Bodies() const { return bodies; }
    // The dead replacement made at death, and the gun dropped by the ragdoll.
    Engine::GameObject* DeadBody() const { return dead.Get(); }
    Engine::GameObject* DroppedGun() const { return gunInst.Get(); }

    // Each child of `dst` takes the world pose of the child of `src` of the
    // same name, down the whole tree.
    static void CopyTransformsRecurse(const Engine::Transform& src, Engine::Transform& dst);

private:
    void Retaliate(Engine::Transform* attacker, bool isPlayer);
    void TakeHit(float damage);
    bool IsBackstab() const;
    void StartBulletTime(float seconds) const;
    void PlayDieSound() const;
    void Unregister() const;
    void SyncRagdoll();
    void HoldPose();
    void DropGun();
    void ReleaseArrows();
    void MakeDeadBody();
    void PushDeadBody();
    Engine::Rigidbody* DeadPartStruck(const Engine::RaycastHit& hit) const;
    void IgnorePlayer(Engine::GameObject& body) const;
    void SetRemoval(Engine::GameObject& body) const;
    Engine::Routine RagdollDying(Engine::Rigidbody* hitBody, float bodyForce);
    void SettleRagdoll();
    void AwardKill() const;
    Engine::Routine ApplyForce(Engine::Rigidbody* hitBody);

    float initialHitPoints = 100;
    std::vector<Engine::Rigidbody*> bodies;
    bool ragdollActive = false;
    bool ragdollState = false;
    bool ragdollSettled = false;
    float ragdollDownTime = 0;
    Engine::Vec3 attackerPos2{0, 0, 0};
    Engine::Vec3 attackDir2{0, 0, 0};
    bool explosionCheck = false;
    Engine::Ref<Engine::GameObject> dead;
    Engine::Ref<Engine::GameObject> gunInst;
};
