#pragma once
// The kit's own small NPC, standing in for the game's zombies in the kit's
// scenes and tests: it walks the navigation mesh with a NavMeshAgent,
// registers with "NPC Manager", chases the target the registry gives it (or
// the player when hunting), bites through its KitNpcAttack, walks its
// waypoints when it has nothing to chase, and dies through the damage
// receivers: unregistered, its attack off, its KitRemoveBody started. Parts
// on kinematic bodies of their own, held by joints, fall as a ragdoll.
//
//   KitTargetNpc      the behaviour, on the root (beside NavMeshAgent, KitNpcAttack)
//   KitTargetNpcBody  the whole-body receiver with the hit points, on the root
//   KitTargetNpcPart  a body part (head, chest) on its own collider

#include "platform/kit/kit_damage.h"
#include "platform/kit/kit_npc.h"
#include "platform/kit/kit_npc_attack.h"
#include "platform/kit/kit_npc_registry.h"

namespace Engine {
class NavMeshAgent;
}  // namespace Engine

namespace Kit {

class KitTargetNpc final : public KitNpc {
    ZS_COMPONENT(KitTargetNpc)
public:
    float runSpeed = 4;
    float walkSpeed = 1.5f;
    float thinkSeconds = 0.3f;  // between two decisions
    float arriveDistance = 1;   // at a waypoint or ordered point

    void Fields(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Start() override;

    void SpawnNPC() override;
    void GoToPosition(Engine::Vec3 position, bool runToPos) override;
    // The body's receiver calls this at 0 hit points.
    void Die();
    bool Dead() const { return _dead; }

private:
    Engine::Routine Think();
    void Chase();
    void Patrol();
    void WalkTo(Engine::Vec3 point, float speed);
    void Face(Engine::Vec3 point);
    void Collapse();

    Engine::NavMeshAgent* _agent = nullptr;
    Engine::Ref<KitNpcAttack> _attack;
    Engine::Ref<KitNpcRegistry> _registry;
    bool _dead = false;
    bool _alerted = false;  // cried out at its first target
    bool _ordered = false;  // holding a point it was sent to
    Engine::Vec3 _orderedPoint{0, 0, 0};
    int _waypoint = 0;
    int _step = 1;
};

class KitTargetNpcBody final : public KitCharacterTarget {
    ZS_COMPONENT(KitTargetNpcBody)
public:
    float hitPoints = 100;
    void Fields(Engine::FieldVisitor& v) override;
    void ApplyDamage(float damage, Engine::Vec3 attackDir, Engine::Vec3 attackerPos, Engine::Transform* attacker,
                     bool isPlayer, bool isExplosion, Engine::Rigidbody* hitBody, float bodyForce) override;
    int Hits() const { return _hits; }
    bool LastHitWasExplosion() const { return _lastExplosion; }

private:
    int _hits = 0;
    bool _lastExplosion = false;
};

class KitTargetNpcPart final : public KitScaledBodyPart {
    ZS_COMPONENT(KitTargetNpcPart)
protected:
    KitCharacterTarget* Body() const override;
    Engine::Rigidbody* HitBody() const override;  // the part's own, pushed as the NPC falls
};

}  // namespace Kit
