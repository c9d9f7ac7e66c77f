#pragma once
// KitArrow: a projectile with a rigid body and a box collider. In flight it
// hurts the first character it strikes (body part, else whole body) and sticks
// in it: parented, kinematic, its collider a trigger. Released from a body
// (no parent, non-kinematic, solid, tag "Usable", falling) it drops to the floor.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Kit {

class KitArrow final : public Engine::Behaviour {
    ZS_COMPONENT(KitArrow)
public:
    float damage = 40;
    bool firedByPlayer = true;
    bool falling = false;  // released from a body: lies loose, hurts nobody

    void Fields(Engine::FieldVisitor& v) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    // Launches the arrow along its forward at `speed`.
    void Shoot(float speed);
    // Lets go of whatever it is stuck in, as the dead body's removal does.
    void Release();
    bool Stuck() const { return _stuck; }

private:
    void StickInto(Engine::GameObject& struck);
    bool _stuck = false;
};

}  // namespace Kit
