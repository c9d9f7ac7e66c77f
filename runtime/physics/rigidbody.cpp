/*
 * Holds a rigid body's settings and velocities and passes changes on to Bullet. Damping, sleep
 * thresholds, velocities and forces go straight to the live btRigidBody, while mass, gravity and
 * the kinematic flag ask PhysicsSystem for a rebuild. There may be no Bullet body, as when this
 * one is part of a shared compound, so access goes through BodyOf: setters then just store their
 * value, velocity getters answer from the fields, and forces are dropped.
 */
#include "platform/physics/rigidbody.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "runtime/physics/physics_object.h"
#include "runtime/physics/physics_system.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {
namespace {

// Null both when there is no object and when the object is a standalone collider.
btRigidBody* BodyOf(PhysicsObject* object) { return object ? object->Body() : nullptr; }

}  // namespace

// Velocities and sleep thresholds are not among the visited fields.
void Rigidbody::Fields(FieldVisitor& v) {
    VisitField(v, "Mass", _mass);
    VisitField(v, "IsKinematic", _isKinematic);
    VisitField(v, "UseGravity", _useGravity);
    VisitField(v, "Drag", _drag);
    VisitField(v, "AngularDrag", _angularDrag);
}

void Rigidbody::OnEnable() { PhysicsSystem::Current().Attach(*this); }

void Rigidbody::OnDisable() {
    // Uses Find, not Current, so that disabling a body never creates a physics system.
    if (PhysicsSystem* system = PhysicsSystem::Find()) system->Detach(*this);
}

// Settings that shape the Bullet body make a new one (its motion is kept).
// (A body in a shared compound has no object of its own, and is rebuilt too.)
void Rigidbody::Rebuild() {
    if (PhysicsSystem* system = PhysicsSystem::Find()) system->Rebuild(*this);
}

void Rigidbody::SetMass(float mass) {
    // The negated test also refuses NaN, and the old mass stays.
    if (!(mass > 0)) {
        Log::Warning("Rigidbody on '{}': mass {} is not positive; kept {}", Name(), mass, _mass);
        return;
    }
    if (mass == _mass) return;
    _mass = mass;
    Rebuild();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == _isKinematic) return;
    _isKinematic = kinematic;
    // Velocities from earlier dynamic motion must not linger, since the getters return these
    // fields when there is no Bullet body.
    if (kinematic) _velocity = _angularVelocity = Vec3(0);
    Rebuild();
}

void Rigidbody::SetUseGravity(bool use) {
    if (use == _useGravity) return;
    _useGravity = use;
    Rebuild();
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::clamp(drag, 0.0f, 1.0f);
    // Bullet sets both damping values in one call, so the other one is passed along unchanged.
    if (btRigidBody* body = BodyOf(_object)) body->setDamping(_drag, _angularDrag);
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::clamp(drag, 0.0f, 1.0f);
    if (btRigidBody* body = BodyOf(_object)) body->setDamping(_drag, _angularDrag);
}

void Rigidbody::SetSleepThresholds(float speed, float angularSpeed) {
    _sleepSpeed = std::max(0.0f, speed);
    _sleepAngularSpeed = std::max(0.0f, angularSpeed);
    if (btRigidBody* body = BodyOf(_object)) body->setSleepingThresholds(_sleepSpeed, _sleepAngularSpeed);
}

Vec3 Rigidbody::Velocity() const {
    btRigidBody* body = BodyOf(_object);
    // The simulation changes the live value, so the field is used only when there is no body.
    return body ? ToVec3(body->getLinearVelocity()) : _velocity;
}

Vec3 Rigidbody::AngularVelocity() const {
    btRigidBody* body = BodyOf(_object);
    return body ? ToVec3(body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    if (_isKinematic) return;
    _velocity = velocity;
    if (btRigidBody* body = BodyOf(_object)) {
        body->setLinearVelocity(ToBt(velocity));
        // Setting a velocity does not wake a sleeping Bullet body; without this it would stay
        // where it is.
        body->activate(true);
    }
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
    if (_isKinematic) return;
    _angularVelocity = velocity;
    if (btRigidBody* body = BodyOf(_object)) {
        body->setAngularVelocity(ToBt(velocity));
        body->activate(true);
    }
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    btRigidBody* body = BodyOf(_object);
    if (!body || _isKinematic) return;
    body->activate(true);
    switch (mode) {
    case ForceMode::Force: body->applyCentralForce(ToBt(force)); break;
    // Scaled by mass to cancel Bullet's division: for mass 4, an acceleration of 10 is applied as
    // a force of 40.
    case ForceMode::Acceleration: body->applyCentralForce(ToBt(force * _mass)); break;
    case ForceMode::Impulse: body->applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: body->setLinearVelocity(body->getLinearVelocity() + ToBt(force)); break;
    }
}

void Rigidbody::AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    Vec3 center = GetTransform().Position();
    float distance = glm::length(center - position);
    if (radius > 0 && distance > radius) return;
    // Fades linearly with the distance to the transform's position: force 100, radius 10 and
    // distance 4 give 60, and the edge gives 0. A radius of zero or less means no limit and no
    // fading.
    float strength = radius > 0 ? force * (1 - distance / radius) : force;
    // A positive modifier lowers the point the push comes from, which tilts it upwards; the
    // strength still uses the real distance.
    Vec3 away = center - (position - Math::Up * upwardsModifier);
    // When the two points coincide there is no direction to normalize, so the push goes straight
    // up.
    Vec3 direction = glm::dot(away, away) > 1e-12f ? glm::normalize(away) : Math::Up;
    AddForce(direction * strength, mode);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* body = BodyOf(_object);
    // False without a Bullet body, so "not sleeping" does not imply that it is simulated.
    return body && !body->isActive();
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = BodyOf(_object)) body->activate(true);
}

void Rigidbody::Sleep() {
    btRigidBody* body = BodyOf(_object);
    if (!body || _isKinematic) return;
    // Both velocities are cleared so the body does not resume its old motion when it wakes.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
}

ZS_REGISTER_COMPONENT(Rigidbody);

}  // namespace Engine
