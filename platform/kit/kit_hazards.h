#pragma once
// The kit's hazards. Each hurts through the damage receivers with
// isExplosion true, and the player through KitPlayer.
//   KitMine              a trigger that explodes when a character steps in
//   KitExplosiveObject   a barrel: shot to 0 hit points, it explodes
//   KitDamageZone        a trigger that hurts whoever is inside, every second
// An explosion hurts every character within radius, less with distance
// (full at the centre, a quarter at the edge), each once however many of
// its colliders are inside, and pushes nearby loose bodies.

#include "platform/kit/kit_damage.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <vector>

namespace Engine {
class Collider;
}  // namespace Engine

namespace Kit {

// Hurts and pushes everything round `centre`; answers the characters hurt.
int Explode(Engine::Vec3 centre, float radius, float damage, float force, Engine::Transform* attacker);

class KitMine final : public Engine::Behaviour {
    ZS_COMPONENT(KitMine)
public:
    float radius = 4;
    float damage = 120;
    float force = 8;
    void Fields(Engine::FieldVisitor& v) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    bool Exploded() const { return _exploded; }

private:
    bool _exploded = false;
};

class KitExplosiveObject final : public KitCharacterTarget {
    ZS_COMPONENT(KitExplosiveObject)
public:
    float hitPoints = 30;
    float radius = 5;
    float damage = 150;
    float force = 10;
    void Fields(Engine::FieldVisitor& v) override;
    void ApplyDamage(float damage, Engine::Vec3 attackDir, Engine::Vec3 attackerPos, Engine::Transform* attacker,
                     bool isPlayer, bool isExplosion, Engine::Rigidbody* hitBody, float bodyForce) override;
    bool Exploded() const { return _exploded; }

private:
    bool _exploded = false;
};

class KitDamageZone final : public Engine::Behaviour {
    ZS_COMPONENT(KitDamageZone)
public:
    float damagePerSecond = 20;
    void Fields(Engine::FieldVisitor& v) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void Update() override;

private:
    std::vector<Engine::Collider*> _inside;
    // Kept between ticks, so a tick does not allocate.
    std::vector<Engine::Collider*> _ticking;
    std::vector<const void*> _hurt;
    float _sinceHurt = 0;
};

}  // namespace Kit
