#pragma once
// CharacterDamage: a zombie's hit points, on its root beside AI. Hits turn a
// zombie that is badly hurt on whoever hurt it, start its hit reaction, and
// at 0 hit points it dies: out of the kit's lists, its attack off, and, with
// two or more bodies, a ragdoll that KitRemoveBody clears after its stay time.

#include "platform/audio/audio_clip.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/kit/kit_damage.h"

#include <vector>

class AI;

class CharacterDamage final : public Kit::KitCharacterTarget {
    ZS_COMPONENT(CharacterDamage)
public:
    float hitPoints = 100;    // its value at enabling is the maximum
    float attackForce = 2.75f;  // push on the struck part when the ragdoll falls
    Engine::AudioClipRef dieSound;
    bool notParent = false;  // destroy the parent instead of the zombie itself
    bool removeBody = false;
    float bodyStayTime = 15;
    float sloMoDeathChance = 0;
    bool sloMoBackstab = true;
    float sloMoDeathTime = 0.9f;
    float sloMoBackstabTime = 0.9f;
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

private:
    void Retaliate(Engine::Transform* attacker, bool isPlayer);
    void TakeHit(float damage);
    bool IsBackstab() const;
    void StartBulletTime(float seconds) const;
    void PlayDieSound() const;
    void Unregister() const;
    void SyncRagdoll();
    Engine::Routine RagdollDying(Engine::Rigidbody* hitBody, float bodyForce);
    Engine::Routine ApplyForce(Engine::Rigidbody* hitBody);

    float initialHitPoints = 100;
    std::vector<Engine::Rigidbody*> bodies;
    bool ragdollActive = false;
    bool ragdollState = false;
    Engine::Vec3 attackerPos2{0, 0, 0};
    Engine::Vec3 attackDir2{0, 0, 0};
    bool explosionCheck = false;
};
