#pragma once
// A rigid body: moved by the physics step (dynamic) or by its transform
// (kinematic). Its shape is the union of its object's solid colliders;
// colliders on child objects without a body of their own are attached to it
// but follow their own transforms (see collider.h). The centre of mass is the
// object's origin. After each physics step a dynamic body writes its pose to
// its object's transform; moving the transform yourself teleports the body.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {

class PhysicsObject;

enum class ForceMode {
    Force,          // mass × distance / time², spread over the next step
    Acceleration,   // distance / time², spread over the next step, mass ignored
    Impulse,        // mass × distance / time, at once
    VelocityChange  // distance / time, at once, mass ignored
};

class Rigidbody : public Component {
    ZS_COMPONENT(Rigidbody)
public:
    // Switching takes effect at once (a body made dynamic can be pushed in the same call).
    float Mass() const { return _mass; }
    void SetMass(float mass);  // must be positive
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    // Fractions of velocity lost per second, 0..1.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    Vec3 AngularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vec3& velocity);

    // Forces act on the centre of mass; a kinematic body ignores them.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // A push away from `position` that falls off linearly to nothing at
    // `radius`; `upwardsModifier` lowers the centre of the push by that much,
    // which lifts what it pushes.
    void AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();
    // A body (with those it is joined or touching) falls asleep once every
    // one of them has moved slower than these for two seconds: metres and
    // radians a second.
    float SleepSpeed() const { return _sleepSpeed; }
    float SleepAngularSpeed() const { return _sleepAngularSpeed; }
    void SetSleepThresholds(float speed, float angularSpeed);
    // Puts a dynamic body to sleep at once, as if it had lain still: it stays
    // where it is until a force, a push or a touching moving body wakes it.
    // Bodies joined to it must be put to sleep with it, or they wake it again.
    void Sleep();

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct PhysicsAccess;
    void Rebuild();

    float _mass = 1;
    bool _isKinematic = false;
    bool _useGravity = true;
    float _drag = 0;
    float _angularDrag = 0.05f;
    float _sleepSpeed = 0.8f;  // Bullet's own defaults
    float _sleepAngularSpeed = 1;
    // Kept while there is no simulated body (inactive object) and across rebuilds.
    Vec3 _velocity{0, 0, 0};
    Vec3 _angularVelocity{0, 0, 0};
    PhysicsObject* _object = nullptr;
};

}  // namespace Engine
