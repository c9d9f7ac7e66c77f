#pragma once
// The two receivers that the kit's weapons and hazards call when they hurt a
// character. A shot or blow that strikes a collider carrying a body-part
// receiver calls that part; otherwise it calls the whole-body receiver on the
// struck object's root. The game's own damage components derive from these.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Kit {

// A body part (head, chest, limb) on its own collider.
class KitBodyPartTarget : public Engine::Behaviour {
public:
    // `attackDir` is the direction the damage travels; `attacker` may be none
    // (a mine); `isPlayer` says the player's weapon did it.
    virtual void ApplyDamage(float damage, Engine::Vec3 attackDir, Engine::Vec3 attackerPos,
                             Engine::Transform* attacker, bool isPlayer, bool isExplosion) = 0;
};

// A whole character, on its root object.
class KitCharacterTarget : public Engine::Behaviour {
public:
    // `hitBody` is the struck part's body (none when the root was hit
    // directly) and `bodyForce` the push it may get when the character falls.
    virtual void ApplyDamage(float damage, Engine::Vec3 attackDir, Engine::Vec3 attackerPos,
                             Engine::Transform* attacker, bool isPlayer, bool isExplosion,
                             Engine::Rigidbody* hitBody, float bodyForce) = 0;
};

// The kit's own parts (a dummy's, its small NPC's): each scales the player's
// damage by its multiplier and hands every hit on to the whole-body receiver
// above it, or warns and drops the hit when there is none.
class KitScaledBodyPart : public KitBodyPartTarget {
public:
    float damageMultiplier = 1;  // on the player's damage only

    void Fields(Engine::FieldVisitor& v) override;
    void ApplyDamage(float damage, Engine::Vec3 attackDir, Engine::Vec3 attackerPos, Engine::Transform* attacker,
                     bool isPlayer, bool isExplosion) final;

protected:
    virtual KitCharacterTarget* Body() const = 0;                     // none when missing
    virtual Engine::Rigidbody* HitBody() const { return nullptr; }  // what the body's fall may push
};

// Hands a hit to whatever receiver the struck collider's object belongs to:
// its body part, else the whole-body receiver on it or above it. False when
// nothing there takes damage.
bool DeliverDamage(Engine::GameObject& struck, float damage, Engine::Vec3 attackDir, Engine::Vec3 attackerPos,
                   Engine::Transform* attacker, bool isPlayer, bool isExplosion);

}  // namespace Kit
